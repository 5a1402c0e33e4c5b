#include "online/PlayonlineControl.h"

#include "battle/BattleMode.h"
#include "core/CoreSignals.h"
#include "core/Duration.h"
#include "online/KESHServerVandrel.h"
#include "online/OnlineManager.h"
#include "platform/animation/Rig.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "services/FIRhelper.h"

namespace morvane {
namespace {

constexpr std::int64_t kTickMilliseconds = 1000;
constexpr std::int64_t kClockStepMilliseconds = 200;
// A play that ends this close to the end of the match was flown to the end.
constexpr float kLastSeconds = 10.0f;
constexpr float kBannerEntrance = 1.0f;

OnlineManager& Match() {
    return OnlineManager::getInstance();
}

bool InMatch() {
    return IsOnlineMatch() && Match().me;
}

void CopyLayout(const SceneObject& from, SceneObject& to) {
    const auto& source = from.Get<Rect>();
    auto& rect = to.GetOrAdd<Rect>();
    rect.SetAnchor(source.Anchor());
    rect.SetPivot(source.Pivot());
    rect.SetSize(source.Size());
    to.SetLocalPosition(from.LocalPosition());
}

}  // namespace

void PlayonlineControl::OnCreate() {
    Instance = this;
    if (KESHServerVandrel::mIns) mImgAvatar->sprite = KESHServerVandrel::mIns->PlayerAvatar();
}

void PlayonlineControl::OnStart() {
    pos4online->SetActive(false);
    if (!InMatch()) return ponline->SetActive(false);
    MoveHeader();
    ShowClock();
    initWithData(Match().listplayers);
    CoreSignals::scoreChanged.Connect(this, &PlayonlineControl::OnScoreChanged);
}

void PlayonlineControl::MoveHeader() {
    const auto places = pos4online->Children();
    for (std::size_t index = 0; const auto& text : {tscores, hit2, hit1}) {
        CopyLayout(*places[index++], text->Object());
        text->style.align = Align::Left;
    }
    CopyLayout(*places.back(), *btpause);
}

void PlayonlineControl::Place(SceneObject& row, int position) {
    const float left = wItem * static_cast<float>(position);
    const float height = container->Get<Rect>().Size().y;
    row.SetLocalPosition({left + wItem / 2, 0.0f});
    row.Get<Rect>().SetSize({wItem, height});
    container->Get<Rect>().SetSize({left + wItem, height});
}

void PlayonlineControl::OnScoreChanged(int score) {
    // What was settled stands.
    if (result->Active()) return;
    Match().me->score = score;
    updateList();
}

void PlayonlineControl::startCountTime() {
    if (!InMatch()) return;
    OnlineManager& match = Match();
    match.t4Counttime = match.tpostdata = FIRhelper::systemCurrentMiliseconds();
    ShowClock();
    isStart = idAddScore = true;
    countPlayerDie = match.me->isDie ? 1 : 0;
    match.dataplay.init();
}

void PlayonlineControl::OnUpdate() {
    if (!isStart || !IsOnlineMatch()) return;
    // Leaving the pause panel would otherwise set the battle going again without a craft.
    if (Match().me->isDie) Constants::isGamePaused = true;
    countTime();
    if (IsDecided() || Match().timePlay <= 0.0f) showRe();
}

void PlayonlineControl::countTime() {
    OnlineManager& match = Match();
    const std::int64_t now = FIRhelper::systemCurrentMiliseconds();

    if (const std::int64_t ticks = (now - match.tpostdata) / kTickMilliseconds; ticks > 0) {
        match.tpostdata += ticks * kTickMilliseconds;
        // After a long absence, only the seconds that the match still had are played.
        const auto left = static_cast<std::int64_t>(match.timePlay) + 1;
        for (std::int64_t tick = 0; tick < std::min(ticks, left); ++tick) Tick();
        if (match.me->isDie) idAddScore = false;
        Rank();
    }

    if (const std::int64_t passed = now - match.t4Counttime; passed >= kClockStepMilliseconds) {
        match.t4Counttime = now;
        match.timePlay = std::max(match.timePlay - static_cast<float>(passed) / kTickMilliseconds, 0.0f);
        ShowClock();
    }
}

void PlayonlineControl::Tick() {
    OnlineManager& match = Match();
    if (idAddScore) match.dataplay.listScore.push_back(Constants::lastscore);
    for (const auto& player : match.listplayers) {
        if (match.me == player.get()) continue;
        if (std::deque<int>& series = player->dataplay.listScore; !series.empty()) {
            player->score = series.front();
            series.pop_front();
        } else if (match.timePlay >= kLastSeconds && !player->isDie) {
            player->isDie = true;
            ++countPlayerDie;
        }
    }
}

void PlayonlineControl::Rank() {
    OnlineManager& match = Match();
    const Ref<SceneObject> ownRow = match.me->uiItem;
    match.sortlistPlayer();
    updateList();
    // A large room's board is wider than the screen.
    auto* view = container->FindInParents<ScrollView>();
    if (view && match.me->uiItem != ownRow) view->Reveal(*match.me->uiItem);
}

void PlayonlineControl::ShowClock() {
    tTime->SetText(FormatMinutes(static_cast<int>(Match().timePlay), "{}:{:02}"));
}

// Everyone is out, or the last one left already leads.
bool PlayonlineControl::IsDecided() const {
    const int stillIn = Count() - countPlayerDie;
    return stillIn <= 0 || (stillIn == 1 && !Match().listplayers.front()->isDie);
}

void PlayonlineControl::showRe() {
    OnlineManager& match = Match();
    isStart = false;
    if (FIRhelper::Instance) FIRhelper::Instance->postData(match.dataplay);
    match.dataplay.listScore.clear();
    match.finishPlay();
    Constants::SaveItem();
    // At the end of the clock the craft halts the battle itself, as it blows up.
    if (match.timePlay > 0.0f) Constants::isGamePaused = true;
    result->SetActive(true);
}

void PlayonlineControl::showPanelDark() {
    if (!InMatch() || pndark->Active()) return;
    // The result has the screen to itself, and its own sound: the banner is put away before the panel
    // shows, since it sounds as it comes on.
    skeletonAnim->Object().SetActive(!result->Active());
    pndark->SetActive(true);
    itemButtons->SetActive(false);
    if (!std::exchange(Match().me->isDie, true)) ++countPlayerDie;
    Run(ChangeAnim());
    updateList();
}

Task PlayonlineControl::ChangeAnim() {
    skeletonAnim->Play(Anim1);
    co_await Seconds(kBannerEntrance);
    skeletonAnim->Loop(Anim2);
}

}  // namespace morvane
