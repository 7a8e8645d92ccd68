/*
 * Writes one pool row's id, name and rarity into a single line of text, or does nothing while no
 * text is bound.
 */
#include "economy/CardAwardItem.h"

#include "data/FString.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CardAwardItem);

void CardAwardItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("text", text);
}

void CardAwardItem::Init(const DataGacha& row) {
    if (text) text->SetText(FString::Format("id: {0},名字: {1},稀有度：{2}", row.id, row.name, row.rare));
}
