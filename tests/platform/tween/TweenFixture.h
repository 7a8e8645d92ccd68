#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"

namespace platform::testing {

// Something with an opacity and a fill, as the ui's graphics, images and groups have.
class Probe : public Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }
    float fillAmount() const { return m_fill; }
    void SetFillAmount(float f) { m_fill = f; }

private:
    float m_alpha{1};
    float m_fill{0};
};

// A runtime stepped in quarter seconds, a node to tween and a journal for callbacks.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { node = Node::New("Target"); }

    void Tick(double dt = 0.25) { runtime.Tick(dt); }
    void Ticks(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) Tick(dt);
    }
    float X() const { return node->rectTransform().localPosition().x; }
    void SetX(float x) { node->rectTransform().SetLocalPosition({x, 0, 0}); }
    // A callback that writes `what` into the journal.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // outlives the runtime
    Runtime runtime;
    Node* node{nullptr};
};

}  // namespace platform::testing
