/*
 * Runs one picture pick at a time. PickImage uses the next queued answer if there is one and
 * otherwise asks the backend; both go through the same callback, which posts the result to the
 * main thread, and m_picking stays set until that post runs.
 */
#include "platform/services/Gallery.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/FolderGallery.h"
#include "platform/services/ScriptedGallery.h"

namespace platform {

Gallery& Gallery::Get() {
    return Runtime::Current().Service<Gallery>();
}

Gallery::Gallery(Runtime&)
    : m_backend(std::make_unique<ScriptedGallery>()), m_folder(FolderGallery::DefaultFolder()) {}

void Gallery::SetFolder(std::string folder) {
    m_folder = folder.empty() ? FolderGallery::DefaultFolder() : std::move(folder);
}

Gallery::~Gallery() = default;

void Gallery::PickImage(Completion done) {
    // The refused caller still gets its answer through the queue, and the flag stays with the pick
    // that is open.
    if (m_picking) {
        Log::Warning("Gallery: a pick is already open");
        m_delivery.Post([done = std::move(done)] {
            if (done) done("");
        });
        return;
    }
    m_picking = true;
    // Backends may answer at once; the caller always hears back on a later frame, as on a phone.
    auto answer = [post = m_delivery.Detached(), this, done = std::move(done)](std::string path) mutable {
        post([this, done = std::move(done), path = std::move(path)] {
            // Cleared before the callback, so `done` may start another pick itself.
            m_picking = false;
            if (done) done(path);
        });
    };
    if (!m_answers.empty()) {
        std::string path = std::move(m_answers.front());
        m_answers.pop_front();
        answer(std::move(path));
        return;
    }
    m_backend->PickImage(std::move(answer));
}

void Gallery::SetBackend(std::unique_ptr<GalleryBackend> backend) {
    // A null backend brings the scripted one back, so m_backend can be dereferenced without a
    // check.
    m_backend = backend ? std::move(backend) : std::make_unique<ScriptedGallery>();
}

ScriptedGallery* Gallery::scripted() {
    return dynamic_cast<ScriptedGallery*>(m_backend.get());
}

TexturePtr Gallery::LoadImage(const std::string& path) {
    TexturePtr texture = ImageCodec::LoadFile(path);
    if (!texture) Log::Warning("Gallery: cannot load the image " + path);
    return texture;
}

}  // namespace platform
