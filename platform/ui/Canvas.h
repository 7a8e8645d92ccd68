#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

namespace platform {

// The root of a drawn UI tree. On a root node it keeps the node placed so that its children work
// in canvas units: the node's rectangle is the screen divided by the scale factor (from a
// CanvasScaler on the same node, 1 without one), centred on the screen and scaled back up.
// A canvas below another canvas is drawn as part of its parent's tree.
class Canvas : public Component {
    PLATFORM_COMPONENT(Canvas)
public:
    // Canvases draw in increasing sorting order; events reach the higher ones first.
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    float scaleFactor() const;
    bool isRootCanvas() const;

    // Places the node for the current screen; does nothing when it already fits.
    void Fit();

    // Fits every canvas and brings layouts up to date; cheap when nothing visible changed.
    static void ForceUpdateCanvases();

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasRegistry;

    int m_sortingOrder{0};
    uint64_t m_enableSequence{0};
};

}  // namespace platform
