#pragma once

#include <deque>
#include <string>

#include "platform/services/GalleryBackend.h"

namespace platform {

// Answers picks from a queue that tests and scripts fill; an empty queue cancels.
class ScriptedGallery : public GalleryBackend {
public:
    void Enqueue(std::string path) { m_answers.push_back(std::move(path)); }
    void EnqueueCancel() { m_answers.emplace_back(); }
    size_t pending() const { return m_answers.size(); }

    void PickImage(Answer answer) override;

private:
    std::deque<std::string> m_answers;
};

}  // namespace platform
