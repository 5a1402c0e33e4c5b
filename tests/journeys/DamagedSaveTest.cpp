/*
 * Ruins the save between two runs of the engine, then checks that the crystals survive and that
 * the notice of the damage waits for the menu and comes up once.
 */
#include <gmock/gmock.h>

#include "core/Constants.h"
#include "platform/storage/DataFolder.h"
#include "platform/widgets/Text.h"
#include "scenes/persistent/CoreServices.h"
#include "scenes/persistent/InterfaceServices.h"
#include "support/EngineTest.h"
#include "ui/KESHNotify.h"

namespace morvane {
namespace {

class DamagedSaveTest : public EngineTest {
protected:
    void Open(const std::string& scene) {
        Scenes::Register(scene, {[](SceneObject& root) {
                             scenes::AddCoreServices(root);
                             scenes::AddInterfaceServices(root);
                         }});
        Scenes::Load(scene);
        Frames(3);
    }
};

TEST_F(DamagedSaveTest, ThePlayerKeepsTheirProgressAndIsToldOnceAtTheMenu) {
    Open("Logo");
    Constants::AddCrystal(5);
    // The first engine is destroyed before the file is overwritten, so the ruin falls between two
    // runs and the second engine starts from it.
    engine.reset();
    DataFolder::Write("save.db", "ruined");
    engine.emplace(options);

    Open("Logo");
    // The 5 crystals added before the damage are in the total, on top of 20 held before them.
    EXPECT_EQ(Constants::GetCrystal(), 25);
    EXPECT_FALSE(KESHNotify::IsShowing());

    Open("Menu");
    ASSERT_TRUE(KESHNotify::IsShowing());
    EXPECT_THAT(KESHNotify::mIns->mTextDes->GetText(), testing::HasSubstr("damaged"));
    KESHNotify::mIns->runBtnOk();
    Open("Menu");
    EXPECT_FALSE(KESHNotify::IsShowing());
}

}  // namespace
}  // namespace morvane
