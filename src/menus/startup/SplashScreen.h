#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/JsonValue.h"

namespace morvane {

class Image;
struct CloudAnswer;

// The start-up: signs in, loads one table a frame, offers once to restore a cloud save, and opens the menu.
class SplashScreen final : public Component {
public:
    Ref<SceneObject> mGOUploadData;  // The offer.
    Ref<Image> progressBar;

    // The answers to the offer.
    void mmmBtnYes();
    void mmmBtnNo();

    void OnStart() override;
    void OnUpdate() override;

private:
    Task StartUp();
    Task LoadTables();
    // Ends the frame of one loading step.
    NextFrame StepDone();
    void mmmReadLoadFile();
    void OnCloudAnswer(const CloudAnswer& answer);

    int indexLoading = 0;
    float mTimeUpdateDelay27 = 0.0f;  // Real seconds since the start.
    JsonValue myDictionary;
    bool waitingForCloud_ = false;
};

}  // namespace morvane
