#pragma once

#include <memory>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

struct DataAchievement;
struct UserAchievementData;

// One row of the achievement list: the title with its goal, the progress, the reward's picture
// and the claim button, by whether the achievement is in progress, complete or claimed.
class AchievementItem : public platform::Component {
    PLATFORM_COMPONENT(AchievementItem)
public:
    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Node> m_background{};
    platform::Ref<platform::Node> m_backgroundFinish{};
    platform::Ref<platform::Text> m_title{};
    platform::Ref<platform::Text> m_progress{};
    // The claim button.
    platform::Ref<platform::Button> m_progressCompleted{};
    platform::Ref<platform::Image> m_imgEnable{};
    platform::Ref<platform::Image> m_imgDisable{};
    platform::Ref<platform::Node> m_imgFinished{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<UserAchievementData> userData{};
    std::shared_ptr<DataAchievement> data{};

    void Init(const std::shared_ptr<UserAchievementData>& record);
    virtual void UpdateInfo();
    // Refreshes the row when it shows that record.
    void UpdateProgress(const std::shared_ptr<UserAchievementData>& record);
    // The claim.
    virtual void OnClick();
    void OnDebug() {}

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    // The row for a record of `progress` towards `goal`, claimed or not, with its title key and
    // pictures.
    void Display(int progress, int goal, bool claimed, const std::string& title, const std::string& lockImage,
                 const std::string& unlockImage);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::SignalToken m_progressToken{};
};
