#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/StoreJson.h"
#include "framework/Singleton.h"
#include "profile/CloudSyncServer.h"
#include "profile/UserInfo.h"

namespace platform {
class CloudBackend;
}

// The cloud sync's front, for Online mode: every member forwards to the client once Initialize
// made one; without a client (Offline, where nobody calls it) each answers at once as if there
// were nothing in the cloud.
class ZorvicServer : public Singleton<ZorvicServer> {
    PLATFORM_COMPONENT(ZorvicServer)
public:
    using ResultCallback = CloudSyncServer::ResultCallback;

    // A new client over the backend the settings name, with the session kept in the data folder;
    // the cache of the previous client is dropped. Without settings there is no client.
    void Initialize();
    // The same over a given backend.
    void Initialize(std::unique_ptr<platform::CloudBackend> backend);
    // The notebook store's default, as the text of its file (the journal registers it).
    void SetDefaultBooks(CloudSyncServer::BooksFactory factory);

    // --- accounts ---------------------------------------------------------------------------------
    void LoginAnonymously(ResultCallback onLoginOver);
    void Login(ResultCallback onLoginOver);
    void SignUp(ResultCallback onSignUpOver);
    // Login, and a sign-up when there is no such user; `onOver` gets the last result either way.
    void SignUpOrLogin(ResultCallback onOver);

    // --- the two stores ---------------------------------------------------------------------------
    void SaveUserInfo(const UserInfo& userInfo);
    // The notebook store as the text of its file.
    void SaveUserBook(std::string_view storeText);
    // The cloud's profile, with what the cloud does not keep taken from `local` (the device's own
    // file) when given; null without one.
    void GetUserInfo(const std::function<void(std::shared_ptr<UserInfo>)>& onOver,
                     const UserInfo* local = nullptr);
    // The cloud's notebook store as a record of type Books (the journal's UserBookDatas); null
    // without one or when it is not such a record.
    template <class Books>
    void GetUserBooks(const std::function<void(std::shared_ptr<Books>)>& onOver) {
        auto text = m_client ? m_client->CloudObjectToUserBooks() : std::nullopt;
        std::shared_ptr<Books> books;
        if (text) {
            books = std::make_shared<Books>();
            if (!StoreJson::Read(*text, *books)) books = nullptr;
        }
        onOver(books);
    }

    CloudSyncServer* client() { return m_client.get(); }

private:
    std::unique_ptr<CloudSyncServer> m_client;
    CloudSyncServer::BooksFactory m_defaultBooks;
};
