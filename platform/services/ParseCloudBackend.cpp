/*
 * Turns account and object operations into HTTP requests, and each response into a status and JSON
 * for the caller's callback. Call builds the requests and adds the session token when there is
 * one; StatusOf sorts the responses; arguments that fail a check are answered through Refuse
 * without reaching the network. The token, the current user and the anonymous id are shared state:
 * the constructor loads them, TakeSession replaces the session after a sign-in, and ForgetSession
 * drops it but keeps the anonymous id. Anonymous sign-in and sign-up take two requests, the second
 * being Resume, which reads the user's fields with the new token.
 */
#include "platform/services/ParseCloudBackend.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/CloudLink.h"
#include "platform/services/Crypto.h"
#include "platform/services/Http.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Stripped in both directions: from fields about to be sent and from answers, so a caller's fields
// hold only its own data.
constexpr const char* kObjectReserved[] = {"objectId", "createdAt", "updatedAt", "ACL"};
// Stripping these in SaveUser means a field update cannot change the name or password; stripping
// them from answers keeps the session token out of CloudUser::fields.
constexpr const char* kUserReserved[] = {"objectId", "createdAt", "updatedAt", "ACL",      "sessionToken",
                                         "username", "authData",  "email",     "password", "emailVerified"};

// Anything but an object gives an empty object, and erasing an absent key does nothing, so callers
// need no checks of their own.
template <size_t N>
json Without(const json& body, const char* const (&keys)[N]) {
    json fields = body.is_object() ? body : json::object();
    for (const char* key : keys) fields.erase(key);
    return fields;
}

// Class names and object ids go into the path: letters, digits and '_' only.
bool IsPlainName(const std::string& name) {
    // An empty id would leave a path that names the whole class instead of one object.
    if (name.empty() || name.size() > 100) return false;
    // Unsigned because std::isalnum is undefined for negative char values, which bytes above 127
    // can be.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// Percent-encodes byte by byte, so the quotes, braces and '&' of a JSON condition cannot end or
// split the query parameter. A UTF-8 character of two bytes becomes two escapes.
std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: '{' is 0x7B, so 7 and then 11 pick '7' and 'B', giving "%7B".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Checks the transport first, then the HTTP status, then the JSON. After a timeout or connection
// error `body` is left as it was, and after a parse failure it holds a discarded value, so it is
// only usable when the status is ok.
CloudStatus StatusOf(const HttpResponse& response, json& body) {
    if (response.error == HttpError::Timeout) return {CloudResult::TimedOut, "timed out"};
    if (response.error == HttpError::Connection) return {CloudResult::ConnectionFailed, response.errorText};
    body = json::parse(response.body, nullptr, false);
    if (response.status >= 400) {
        // The server's own code becomes the status code, which is how LogInAnonymously can
        // recognise InvalidSessionToken. A 400 with {"code":209,"error":"x"} gives {209, "x"}; a
        // 502 with an HTML page has no such code and becomes BadAnswer.
        if (body.is_object() && body.contains("code") && body["code"].is_number_integer())
            return {body["code"].get<int>(), body.value("error", "")};
        return {CloudResult::BadAnswer,
                "status " + std::to_string(response.status) + " without the backend's answer"};
    }
    // Even a success must carry a JSON object, since the callbacks look up keys in it.
    if (!body.is_object()) return {CloudResult::BadAnswer, "the answer is not the backend's JSON"};
    return {};
}

// The id moves out of the JSON into object.id and is not repeated among the fields; an answer
// without one gives an empty id.
CloudObject ObjectFrom(const std::string& className, const json& body) {
    CloudObject object;
    object.className = className;
    object.id = body.value("objectId", "");
    object.fields = Without(body, kObjectReserved);
    return object;
}

// The id alone identifies an anonymous account, so two installations drawing the same one would
// share it; 128 random bits make that practically impossible.
std::string NewAnonymousId() {
    return Crypto::Hex(Crypto::RandomBytes(16));
}

}  // namespace

ParseCloudBackend::ParseCloudBackend(CloudEndpoint endpoint, std::string sessionFile)
    : m_endpoint(std::move(endpoint)), m_sessionFile(std::move(sessionFile)) {
    // Paths passed to Call begin with '/', so a URL ending in "/parse/" is cut to "/parse" to
    // avoid a doubled slash.
    while (!m_endpoint.serverUrl.empty() && m_endpoint.serverUrl.back() == '/')
        m_endpoint.serverUrl.pop_back();
    // Done here so that currentUser() can answer before any request was made.
    LoadSession();
}

// --- the session file ----------------------------------------------------------------------------

void ParseCloudBackend::LoadSession() {
    auto text = AtomicFile::Read(m_sessionFile);
    // Everything stays empty then, and SignInAnonymously will draw a new anonymous id.
    if (!text) return;
    json state = json::parse(*text, nullptr, false);
    if (!state.is_object()) {
        Log::Error("Cloud: the session file is damaged; signing in afresh");
        return;
    }
    // Read before the session is checked: the id is kept in the file after a sign-out too, and it
    // leads back to the same account.
    m_anonymousId = state.value("anonymousId", "");
    m_sessionToken = state.value("sessionToken", "");
    std::string userId = state.value("userId", "");
    // Token and user id count only as a pair; with one missing, the run starts signed out.
    if (m_sessionToken.empty() || userId.empty()) {
        m_sessionToken.clear();
        return;
    }
    // The user's fields are not in the file, so they are empty until LogInAnonymously or another
    // account call fetches them.
    CloudUser user;
    user.id = userId;
    user.username = state.value("username", "");
    user.anonymous = state.value("anonymous", true);
    m_current = user;
}

// Writes the anonymous id in every case but the session only when token and user both exist, so a
// call after ForgetSession also removes the old token from the file.
void ParseCloudBackend::SaveSession() const {
    json state{{"anonymousId", m_anonymousId}};
    if (m_current && !m_sessionToken.empty()) {
        state["sessionToken"] = m_sessionToken;
        state["userId"] = m_current->id;
        state["username"] = m_current->username;
        state["anonymous"] = m_current->anonymous;
    }
    if (!AtomicFile::WritePrivate(m_sessionFile, state.dump() + "\n"))
        Log::Error("Cloud: the session could not be kept; the next run signs in again");
}

// Lays the answer over the current user, keeping what the answer leaves out. That serves the
// upgrade in SignUp, where an update's answer need not repeat the id: user "a1" stays "a1" and
// only gains a name and a token.
void ParseCloudBackend::TakeSession(const json& answer, bool anonymous) {
    std::string token = answer.value("sessionToken", "");
    // An answer without a token keeps the present one.
    if (!token.empty()) m_sessionToken = token;
    CloudUser user = m_current.value_or(CloudUser{});
    if (answer.contains("objectId")) user.id = answer.value("objectId", "");
    // An anonymous account's user name is the server's own invention.
    user.username = anonymous ? "" : answer.value("username", user.username);
    user.anonymous = anonymous;
    m_current = user;
    SaveSession();
}

// m_anonymousId survives, otherwise the next anonymous sign-in would create a new account instead
// of finding the old one.
void ParseCloudBackend::ForgetSession() {
    m_sessionToken.clear();
    m_current.reset();
    SaveSession();
}

// --- calls ---------------------------------------------------------------------------------------

void ParseCloudBackend::Call(HttpMethod method, const std::string& path, const json& body, Answer done) {
    HttpRequest request;
    request.method = method;
    request.url = m_endpoint.serverUrl + path;
    request.timeoutSeconds = m_endpoint.timeoutSeconds;
    request.headers = {{"X-Parse-Application-Id", m_endpoint.applicationId},
                       {"X-Parse-REST-API-Key", m_endpoint.restKey},
                       {"Content-Type", "application/json"}};
    // The token is copied into the request here, so clearing it afterwards does not affect a
    // request already built.
    if (!m_sessionToken.empty()) request.headers.emplace_back("X-Parse-Session-Token", m_sessionToken);
    // Null and an empty object differ: null sends no body, json::object() sends "{}", as LogOut
    // does.
    if (!body.is_null()) request.body = body.dump();
    // The callbacks given to Call capture `this`, so the weak flag must be tested before any of
    // them runs.
    Http::Get().Send(std::move(request), [alive = std::weak_ptr<bool>(m_alive),
                                          done = std::move(done)](const HttpResponse& response) {
        if (alive.expired()) return;
        json answer;
        CloudStatus status = StatusOf(response, answer);
        // On failure the callback gets an empty object rather than null or a discarded value, so
        // it may call value() on it before looking at the status, as Save does.
        done(status, status.ok() ? answer : json::object());
    });
}

// Takes the same Answer type as Call, so callers wrap their own callback in a small lambda that
// supplies the empty user, object or list.
void ParseCloudBackend::Refuse(const std::string& why, Answer done) {
    m_delivery.Post([why, done = std::move(done)] {
        done({CloudResult::InvalidArgument, why}, json::object());
    });
}

// --- accounts ------------------------------------------------------------------------------------

void ParseCloudBackend::LogInAnonymously(UserCallback done) {
    // A kept session is used even when it belongs to a named account; only without one does an
    // anonymous sign-in follow.
    if (m_sessionToken.empty() || !m_current) {
        SignInAnonymously(std::move(done));
        return;
    }
    Call(HttpMethod::Get, "/users/me", nullptr, [this, done](const CloudStatus& status, const json& body) {
        // LogOut may have run while the request was under way, leaving no user to fill.
        if (!m_current) {
            done({CloudResult::NotSignedIn, "signed out meanwhile"}, CloudUser{});
            return;
        }
        if (status.ok()) {
            m_current->fields = Without(body, kUserReserved);
            done(status, *m_current);
            return;
        }
        // A session the server dropped is no reason to lose the account.
        if (status.code == CloudResult::InvalidSessionToken && m_current->anonymous &&
            !m_anonymousId.empty()) {
            Log::Warning("Cloud: the kept session is no longer valid; signing in again");
            // From here the user counts as signed out, and stays so if the new sign-in fails.
            ForgetSession();
            SignInAnonymously(done);
            return;
        }
        // Other failures, such as a timeout, keep the session for a later try. A named account
        // whose session was dropped also ends here, because only its password can open a new one.
        done(status, CloudUser{});
    });
}

void ParseCloudBackend::SignInAnonymously(UserCallback done) {
    if (m_anonymousId.empty()) {
        // Kept before the account exists, so a run killed meanwhile finds the same account.
        m_anonymousId = NewAnonymousId();
        SaveSession();
    }
    // Call would otherwise attach the old token to the sign-in.
    m_sessionToken.clear();
    // Parse creates an account for an unknown anonymous id and signs in to the existing one for a
    // known id, so first and repeated sign-ins share this request.
    json body{{"authData", {{"anonymous", {{"id", m_anonymousId}}}}}};
    Call(HttpMethod::Post, "/users", body, [this, done](const CloudStatus& status, const json& answer) {
        if (!status.ok()) {
            done(status, CloudUser{});
            return;
        }
        TakeSession(answer, true);
        // The answer to a creation is not the full user, so the fields are read separately.
        Resume(done);
    });
}

// Finishes a sign-in that TakeSession has already stored. If this read fails, the caller gets the
// error but the session remains, and LogInAnonymously can pick it up later.
void ParseCloudBackend::Resume(UserCallback done) {
    Call(HttpMethod::Get, "/users/me", nullptr, [this, done](const CloudStatus& status, const json& body) {
        if (!status.ok() || !m_current) {
            // A good answer without a current user means a sign-out came in between; passing on
            // the ok status would report success with an empty user.
            done(status.ok() ? CloudStatus{CloudResult::NotSignedIn, "no session"} : status, CloudUser{});
            return;
        }
        m_current->fields = Without(body, kUserReserved);
        if (!m_current->anonymous) m_current->username = body.value("username", m_current->username);
        SaveSession();
        done(status, *m_current);
    });
}

// An anonymous account is upgraded in place, keeping its id and so the objects that belong to it;
// otherwise a new account is created. Both ways end in the same handler.
void ParseCloudBackend::SignUp(const std::string& username, const std::string& password, UserCallback done) {
    json body{{"username", username}, {"password", password}};
    auto signedUp = [this, done](const CloudStatus& status, const json& answer) {
        if (!status.ok()) {
            done(status, CloudUser{});
            return;
        }
        // Upgrading an anonymous account ends its session and answers with a new one.
        TakeSession(answer, false);
        Resume(done);
    };
    // The token is left alone here because the server needs it to allow the update, and a refused
    // name leaves the anonymous session working.
    if (m_current && m_current->anonymous && !m_sessionToken.empty()) {
        Call(HttpMethod::Put, "/users/" + m_current->id, body, std::move(signedUp));
        return;
    }
    // The old user must go, or TakeSession would carry its data into the new account.
    m_sessionToken.clear();
    m_current.reset();
    Call(HttpMethod::Post, "/users", body, std::move(signedUp));
}

// Needs no Resume, because Parse answers a login with the whole user. The previous user is dropped
// before the request, so a failed login leaves nobody signed in.
void ParseCloudBackend::LogIn(const std::string& username, const std::string& password, UserCallback done) {
    m_sessionToken.clear();
    m_current.reset();
    json body{{"username", username}, {"password", password}};
    Call(HttpMethod::Post, "/login", body, [this, done](const CloudStatus& status, const json& answer) {
        if (!status.ok()) {
            done(status, CloudUser{});
            return;
        }
        TakeSession(answer, false);
        // TakeSession has just set m_current, so it can be dereferenced.
        m_current->fields = Without(answer, kUserReserved);
        done(status, *m_current);
    });
}

void ParseCloudBackend::LogOut() {
    // Must come before ForgetSession, since Call reads the token to tell the server which session
    // to end. The answer is ignored, so signing out locally works without a connection.
    if (!m_sessionToken.empty())
        Call(HttpMethod::Post, "/logout", json::object(), [](const CloudStatus&, const json&) {});
    ForgetSession();
}

void ParseCloudBackend::SaveUser(const json& fields, UserCallback done) {
    if (!m_current || m_sessionToken.empty()) {
        // Posted rather than called directly, so the callback does not run inside SaveUser.
        m_delivery.Post([done] { done({CloudResult::NotSignedIn, "no session"}, CloudUser{}); });
        return;
    }
    if (!fields.is_object()) {
        Refuse("the fields are not an object",
               [done](const CloudStatus& s, const json&) { done(s, CloudUser{}); });
        return;
    }
    // With {"username":"x","coins":5} only coins is sent. The same filtered copy is merged after
    // success, so the local fields match what the server was given.
    json sent = Without(fields, kUserReserved);
    Call(HttpMethod::Put, "/users/" + m_current->id, sent,
         [this, sent, done](const CloudStatus& status, const json&) {
             if (!status.ok() || !m_current) {
                 done(status, CloudUser{});
                 return;
             }
             // Merges key by key: fields not in this update keep their values.
             for (auto& [key, value] : sent.items()) m_current->fields[key] = value;
             done(status, *m_current);
         });
}

// --- objects -------------------------------------------------------------------------------------

void ParseCloudBackend::Save(const CloudObject& object, ObjectCallback done) {
    auto refused = [done](const CloudStatus& s, const json&) { done(s, CloudObject{}); };
    if (!IsPlainName(object.className) || !object.fields.is_object() ||
        (!object.id.empty() && !IsPlainName(object.id))) {
        Refuse("not a plain class name, object id or object", refused);
        return;
    }
    json fields = Without(object.fields, kObjectReserved);
    // Returned to the caller on success, because the server answers a save with little more than
    // the id and times.
    CloudObject stored = object;
    // An empty id means a new object, any other an update of that object.
    if (object.id.empty()) {
        if (m_current) {
            fields[kOwnerKey] = CloudLink::ToUser(m_current->id);
            // Only the owner may read or write the object. With nobody signed in, neither owner
            // nor ACL is sent and the server's defaults decide.
            fields["ACL"] = {{m_current->id, {{"read", true}, {"write", true}}}};
            // The owner is shown to the caller but the ACL is not, the same as ObjectFrom does for
            // fetched objects.
            stored.fields[kOwnerKey] = fields[kOwnerKey];
        }
        Call(HttpMethod::Post, "/classes/" + object.className, fields,
             [stored, done](const CloudStatus& status, const json& answer) mutable {
                 stored.id = answer.value("objectId", "");
                 done(status, status.ok() ? stored : CloudObject{});
             });
        return;
    }
    // The owner never changes.
    fields.erase(kOwnerKey);
    // Parse changes only the fields it is sent, so those missing from `object` keep their values
    // on the server.
    Call(HttpMethod::Put, "/classes/" + object.className + "/" + object.id, fields,
         [stored, done](const CloudStatus& status, const json&) {
             done(status, status.ok() ? stored : CloudObject{});
         });
}

void ParseCloudBackend::Fetch(const std::string& className, const std::string& id, ObjectCallback done) {
    if (!IsPlainName(className) || !IsPlainName(id)) {
        Refuse("not a plain class name or object id",
               [done](const CloudStatus& s, const json&) { done(s, CloudObject{}); });
        return;
    }
    Call(HttpMethod::Get, "/classes/" + className + "/" + id, nullptr,
         [className, done](const CloudStatus& status, const json& body) {
             done(status, status.ok() ? ObjectFrom(className, body) : CloudObject{});
         });
}

// Returns at most 1000 objects in the order of their ids. A null condition becomes {} and matches
// every object the session may read.
void ParseCloudBackend::Query(const std::string& className, const json& where, QueryCallback done) {
    auto refused = [done](const CloudStatus& s, const json&) { done(s, {}); };
    if (!IsPlainName(className) || !(where.is_object() || where.is_null())) {
        Refuse("not a plain class name or a condition object", refused);
        return;
    }
    json condition = json::object();
    // CloudObject calls the key "id" but Parse stores it as "objectId": {"id":"a1"} is sent as
    // {"objectId":"a1"}. Only top-level keys are renamed.
    if (where.is_object())
        for (auto& [key, value] : where.items()) condition[key == "id" ? "objectId" : key] = value;
    std::string path =
        "/classes/" + className + "?where=" + Escape(condition.dump()) + "&order=objectId&limit=1000";
    Call(HttpMethod::Get, path, nullptr, [className, done](const CloudStatus& status, const json& body) {
        std::vector<CloudObject> objects;
        if (status.ok()) {
            auto results = body.find("results");
            // Reported as an error, so a malformed answer is not taken for a query without
            // matches.
            if (results == body.end() || !results->is_array()) {
                done({CloudResult::BadAnswer, "the answer holds no results"}, {});
                return;
            }
            for (const auto& result : *results) objects.push_back(ObjectFrom(className, result));
        }
        done(status, objects);
    });
}

void ParseCloudBackend::Delete(const std::string& className, const std::string& id, StatusCallback done) {
    if (!IsPlainName(className) || !IsPlainName(id)) {
        Refuse("not a plain class name or object id", [done](const CloudStatus& s, const json&) { done(s); });
        return;
    }
    // The answer holds nothing for the caller, yet StatusOf still requires a JSON object such as
    // {}.
    Call(HttpMethod::Delete, "/classes/" + className + "/" + id, nullptr,
         [done](const CloudStatus& status, const json&) { done(status); });
}

}  // namespace platform
