#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct DataAward;

// The award popup as the panel manager reaches it. The popup lives in a room above this one,
// which registers how it is shown (UIManager::RegisterAwardPopup); the manager never names it.
class IAwardPopup {
public:
    using AwardList = std::vector<std::shared_ptr<DataAward>>;

    virtual ~IAwardPopup() = default;

    virtual void Show(const AwardList& list, bool isBox, int extraAwardCount) = 0;
    virtual void ShowPetGift(const AwardList& list, const std::string& boxId, bool lovepack,
                             int overrideCount) = 0;
    // The box animation alone, closing by itself; the callback runs once when it closes.
    virtual void ShowRewardAnimDirectly(std::function<void()> callback) = 0;
};
