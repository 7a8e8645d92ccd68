/*
 * Routes each share to the one desktop agent and turns bytes and pictures into Base64 text. A
 * picture is first duplicated into a texture of its own, and a null one travels on as null, so the
 * agent decides how to answer it.
 */
#include "profile/VShare.h"

#include "platform/render/ImageCodec.h"
#include "platform/services/Crypto.h"
#include "profile/VShareAgentDesktop.h"

IShareAgent& VShare::Agent() {
    return VShareAgentDesktop::Instance();
}

void VShare::ShareContent(const std::string& message, const std::string& filePath) {
    Agent().ShareContent(message, filePath);
}

void VShare::ShareImage(const std::string& message, platform::TexturePtr texture) {
    // The copy has to exist before the reference is dropped, because DeCompress reads the source
    // through a plain reference and keeps nothing alive.
    platform::TexturePtr readable = texture ? DeCompress(*texture) : nullptr;
    // A picture handed over is let go here: one copy, not two, while the shared one is written.
    texture.reset();
    Agent().ShareImage(message, readable);
}

platform::TexturePtr VShare::DeCompress(const platform::Texture2D& source) {
    auto copy = platform::Texture2D::Create(source.width(), source.height());
    copy->name = source.name;
    copy->data() = source.data();
    copy->Apply();
    return copy;
}

std::string VShare::BytesToBase64(const std::vector<uint8_t>& bytes) {
    return platform::Crypto::Base64Encode(platform::ByteView(bytes.data(), bytes.size()));
}

std::string VShare::Textrue2DToBase64(const platform::Texture2D& texture) {
    return BytesToBase64(platform::ImageCodec::EncodePng(texture));
}
