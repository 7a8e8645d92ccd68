#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace platform::testing {

// A runtime with one 1080 × 1920 canvas at scale 1: canvas point (x, y) from the centre is
// screen point (540 + x, 960 + y).
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        runtime.SetScreenSize({1080, 1920});
        canvasNode = Node::New("Canvas");
        canvas = canvasNode->AddComponent<Canvas>();
        scaler = canvasNode->AddComponent<CanvasScaler>();
        Tick();
    }
    // The scene ends before the fixture's own records do: widgets still raise events while they
    // are torn down (a focused field ends its edit), and listeners write into those records.
    void TearDown() override { runtime.scenes().UnloadAll(); }

    static constexpr Vec2 kCentre{540, 960};

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Tick(1.0 / 64);
    }

    // A node centred at `pos` (canvas units from its parent's centre) of `size`.
    Node* Box(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
        Node* n = Node::New(name, parent ? parent : canvasNode);
        n->rectTransform().SetAnchoredPosition(pos);
        n->rectTransform().SetSizeDelta(size);
        return n;
    }
    Image* Panel(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr,
                 Color c = Color::White()) {
        Image* image = Box(name, pos, size, parent)->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }

    // Mouse input, one step a frame.
    void MouseTo(Vec2 screen) {
        runtime.input().QueueMouseMove(screen);
        Tick();
    }
    void MouseDown(Vec2 screen) {
        runtime.input().QueueMouseMove(screen);
        runtime.input().QueueMouseButton(true);
        Tick();
    }
    void MouseUp(Vec2 screen) {
        runtime.input().QueueMouseMove(screen);
        runtime.input().QueueMouseButton(false);
        Tick();
    }
    void Tap(Vec2 screen) {
        MouseDown(screen);
        MouseUp(screen);
    }

    Runtime runtime;
    Node* canvasNode{nullptr};
    Canvas* canvas{nullptr};
    CanvasScaler* scaler{nullptr};
};

}  // namespace platform::testing
