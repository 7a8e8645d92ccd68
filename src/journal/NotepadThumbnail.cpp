/*
 * Treats an unset or empty litimg like a missing page, so neither reaches the texture loader, and
 * ties the row image's visibility to whether a texture came back.
 */
#include "journal/NotepadThumbnail.h"

#include "data/FileUtil.h"
#include "journal/UserNotepadData.h"
#include "platform/core/Node.h"
#include "platform/ui/RawImage.h"

void NotepadThumbnail::Show(platform::RawImage* image, const UserNotepadData* page) {
    if (!image) return;
    image->SetTexture(nullptr);
    platform::TexturePtr thumbnail;
    if (page && page->litimg && !page->litimg->empty()) thumbnail = FileUtil::GetLocalTexture(*page->litimg);
    image->SetTexture(thumbnail);
    image->node()->SetActive(thumbnail != nullptr);
}
