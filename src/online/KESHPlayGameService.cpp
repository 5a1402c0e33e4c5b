/*
 * Keeps a single service object that signs in when created, and hands scores and the leaderboard
 * request to KESHServerVandrel.
 */
#include "online/KESHPlayGameService.h"

#include "online/KESHServerVandrel.h"
#include "online/social/Profile.h"
#include "platform/base/Log.h"
#include "platform/outside/Outside.h"

namespace morvane {

void KESHPlayGameService::OnCreate() {
    // A second copy removes itself before it can replace mIns or sign in again.
    if (mIns) return Object().Destroy();
    mIns = this;
    mmmSignIn();
}

void KESHPlayGameService::mmmSignIn() {
    // Nothing here needs an account, so a refusal is of no interest.
    if (!Outside::Games().IsSignedIn()) Outside::Games().SignIn({});
}

void KESHPlayGameService::mmmSubmitScore(int score) {
    Log::Debug("AAAA Submit Score 0");
    // With no leaderboard client the score is dropped; nothing here keeps it for later.
    if (KESHServerVandrel::mIns) KESHServerVandrel::mIns->runRequestHighscore(score);
    Log::Debug("AAAA Submit Score 1");
}

void KESHPlayGameService::mmmShowLeaderbroad() {
    if (KESHServerVandrel::mIns) KESHServerVandrel::mIns->mmmHighscoreShow();
}

void KESHPlayGameService::mmmLoadImage(const std::string& url) {
    // The empty callback means that the picture itself goes unused.
    DownloadPicture(url, {});
}

}  // namespace morvane
