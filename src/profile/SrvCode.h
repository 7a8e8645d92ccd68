#pragma once

// The game server's result codes, as its envelope's "code" carries them.
enum class SrvCode {
    Success = 0,
    ERR_SIGN = 1,
    ERR_UPDATE = 8,
    ERR_INSERT = 9,
    ERR_USERID_EMPTY = 18,
    ERR_USERINFO_EMPTY = 19,
    ERR_LOW_VERSION = 23,
    ERR_USER_FORBIDDEN = 88,
    ERR_REPEATE = 97,
    ERR_GAMEID = 98,
    ERR_NO_METHOD = 99,
    ERR_UNKNOW = 999,
    ERR_DECRYPT_FAILED = -1001,
};
