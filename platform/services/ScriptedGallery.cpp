/*
 * Plays queued answers back in order, one per pick, and answers before PickImage returns.
 */
#include "platform/services/ScriptedGallery.h"

#include "platform/core/Log.h"

namespace platform {

void ScriptedGallery::PickImage(Answer answer) {
    // Stays empty when the queue has run out, the same answer EnqueueCancel queues.
    std::string path;
    if (m_answers.empty()) {
        Log::Warning("Gallery: no scripted answer left; cancelling");
    } else {
        path = std::move(m_answers.front());
        m_answers.pop_front();
    }
    answer(std::move(path));
}

}  // namespace platform
