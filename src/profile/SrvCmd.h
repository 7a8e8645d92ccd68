/*
 * Gives each server command a fixed number; the values are explicit and skip 8 and 9.
 */
#pragma once

// The commands of the game server.
enum class SrvCmd {
    login = 0,
    userDataSync = 1,
    userDataForceSync = 2,
    thirdPartyBind = 3,
    fetchConfig = 4,
    getUserMailList = 5,
    handleMail = 6,
    checkUserStatus = 7,
    thirdPartyMockBind = 10,
    getRedirectUrl = 11,
    checkContentSecret = 12,
    gateway = 13,
    getADEventConfig = 14,
};
