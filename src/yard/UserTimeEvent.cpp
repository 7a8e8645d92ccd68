/*
 * Finds the held event's configuration by eventId on each call, and saves through FileUtil.
 */
#include "yard/UserTimeEvent.h"

#include "data/ConfigManager.h"
#include "data/FileUtil.h"

std::shared_ptr<DataTimeEvent> UserTimeEvent::Data() const {
    return ConfigManager::dataTimeEvents.Get(eventId);
}

bool UserTimeEvent::Save() const {
    return FileUtil::SaveEventData(*this);
}
