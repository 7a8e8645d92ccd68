#pragma once

#include <string>

#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/core/Node.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "support/AppFixture.h"

namespace app::test {

// A main scene's canvas with the four panel roots, and the panel manager initialised over it.
class PanelFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ResourcesManager::Instance()->Init();
        platform::Node* canvas = platform::Node::New("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::CanvasScaler>();
        for (const char* root : {"Main", "Always", "Pop", "Tutorial"})
            platform::Node::New(root, canvas)->rectTransform().Stretch();
        manager = UIManager::Instance();
        manager->Init();
    }

    // Makes `json` the panel template named `name`.
    static void AddPrefab(const std::string& name, const std::string& json) {
        ResourcesManager::prefabDictionary[name] = platform::NodeTemplate::Parse(name, json);
    }
    // Adds the shipped template of that name (assets/prefabs).
    void AddShippedPrefab(const std::string& name) {
        auto text = platform::AtomicFile::Read(std::string(APP_ASSET_DIR) + "/prefabs/" + name + ".json");
        ASSERT_TRUE(text) << name;
        AddPrefab(name, *text);
    }

    UIManager* manager{nullptr};
};

}  // namespace app::test
