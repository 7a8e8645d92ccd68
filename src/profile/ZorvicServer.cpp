/*
 * Stands between the application and the cloud client, which exists only after a successful
 * Initialize. Each call checks for the client first: account calls then answer 0, saves are
 * dropped and reads give null. The default-books factory is kept here as well as in the client, so
 * it outlasts a change of client.
 */
#include "profile/ZorvicServer.h"

#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/DeviceId.h"
#include "platform/services/ParseCloudBackend.h"
#include "profile/CloudSettings.h"

using platform::Log;

PLATFORM_REGISTER_COMPONENT(ZorvicServer);

namespace {

constexpr std::string_view kSessionFile{"cloud_session.json"};

}  // namespace

void ZorvicServer::Initialize() {
    auto endpoint = CloudSettings::Read();
    if (!endpoint) {
        Log::Error("ZorvicServer: no cloud settings, so no cloud client");
        // Drops a client from an earlier call too, so later calls do not go on using the old
        // settings.
        m_client.reset();
        return;
    }
    Initialize(std::make_unique<platform::ParseCloudBackend>(*endpoint,
                                                             platform::Application::DataFile(kSessionFile)));
}

void ZorvicServer::Initialize(std::unique_ptr<platform::CloudBackend> backend) {
    m_client = std::make_unique<CloudSyncServer>(std::move(backend), platform::DeviceId::Get().value());
    // Hands over a factory registered before this client existed. Together with SetDefaultBooks
    // this lets the two calls come in either order.
    m_client->SetDefaultBooks(m_defaultBooks);
}

void ZorvicServer::SetDefaultBooks(CloudSyncServer::BooksFactory factory) {
    m_defaultBooks = std::move(factory);
    if (m_client) m_client->SetDefaultBooks(m_defaultBooks);
}

void ZorvicServer::LoginAnonymously(ResultCallback onLoginOver) {
    // The callback runs before this method returns and is not tested for being empty, so callers
    // must pass a real one. Login and SignUp do the same.
    if (!m_client) return onLoginOver(0);
    m_client->LoginAnonymously(std::move(onLoginOver));
}

void ZorvicServer::Login(ResultCallback onLoginOver) {
    if (!m_client) return onLoginOver(0);
    m_client->Login(std::move(onLoginOver));
}

void ZorvicServer::SignUp(ResultCallback onSignUpOver) {
    if (!m_client) return onSignUpOver(0);
    m_client->SignUp(std::move(onSignUpOver));
}

void ZorvicServer::SignUpOrLogin(ResultCallback onOver) {
    Login([this, onOver = std::move(onOver)](int result) {
        // Only ObjectNotFound leads to a sign-up; any other result, failures included, goes
        // straight to the caller. Either way `onOver` is handed on once. The lambda holds `this`,
        // so the component must still exist when the login answers.
        if (result == platform::CloudResult::ObjectNotFound) return SignUp(onOver);
        onOver(result);
    });
}

void ZorvicServer::SaveUserInfo(const UserInfo& userInfo) {
    if (m_client) m_client->SaveUserInfo(userInfo);
}

void ZorvicServer::SaveUserBook(std::string_view storeText) {
    if (m_client) m_client->SaveUserBooks(storeText);
}

void ZorvicServer::GetUserInfo(const std::function<void(std::shared_ptr<UserInfo>)>& onOver,
                               const UserInfo* local) {
    // The callback runs within this call, so `local` need not stay valid after it returns.
    onOver(m_client ? m_client->CloudObjectToUserInfo(local) : nullptr);
}
