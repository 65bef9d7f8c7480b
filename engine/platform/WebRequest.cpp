/*
 * Runs one HTTP transfer on libcurl's multi interface without blocking. The constructor configures
 * an easy handle and adds it to a driver of its own; each call of Poll then moves the transfer on,
 * while Append collects the bytes in the request's body. When the transfer ends, Poll keeps the
 * error text, if there is one, and drops the Transfer, whose absence marks the request as ended.
 * The libcurl functions are called through the table in Transfers.
 */
#include "engine/platform/WebRequest.h"

#include "engine/core/Error.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace Engine {

namespace {

// Set for the first address and for redirects alike, so that a page cannot redirect to a file:
// address.
constexpr const char* kProtocols = "http,https";
// A long, since curl_easy_setopt reads its numeric options from variable arguments as long.
constexpr long kMaxRedirects = 32;

/// The transfer library, loaded when the first request is made: it brings some thirty libraries of its own, a few
/// megabytes that a game which never asks for a page would carry for nothing.
class Transfers {
public:
    /// Throws when the library is missing.
    static const Transfers& Get() {
        // When the constructor throws, the static stays unbuilt and the next request tries to load
        // the library again.
        static const Transfers transfers;
        return transfers;
    }

    // decltype takes only the types from curl's header, so these members need no link to the
    // library.
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;

private:
    // Never unloaded, as the driver is not.
    Transfers() : _library(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL)) {
        if (!_library) {
            throw Error(std::string("Web requests need the transfer library: ") + dlerror());
        }
        Find(easyInit, "curl_easy_init");
        Find(easyCleanup, "curl_easy_cleanup");
        Find(easySetopt, "curl_easy_setopt");
        Find(easyStrerror, "curl_easy_strerror");
        Find(multiInit, "curl_multi_init");
        Find(multiCleanup, "curl_multi_cleanup");
        Find(multiAddHandle, "curl_multi_add_handle");
        Find(multiRemoveHandle, "curl_multi_remove_handle");
        Find(multiPerform, "curl_multi_perform");
        Find(multiInfoRead, "curl_multi_info_read");
        Find(multiStrerror, "curl_multi_strerror");
    }

    // The cast checks nothing: the name must be that of the function from which the member took
    // its type.
    template <class Function> void Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(dlsym(_library, name));
        if (!function) {
            throw Error(std::string("The transfer library lacks ") + name + ".");
        }
    }

    void* _library;
};

// libcurl calls this once for each piece that arrives. Returning any other number than the bytes
// given would abort the transfer.
std::size_t Append(const char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

} // namespace

struct WebRequest::Transfer {
    const Transfers& library = Transfers::Get();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{library.easyInit(), library.easyCleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{library.multiInit(), library.multiCleanup};

    // Runs before the members are destroyed, so the request leaves the driver while both handles
    // still exist.
    ~Transfer() { library.multiRemoveHandle(driver.get(), request.get()); }
};

WebRequest::WebRequest(const std::string& url) : _transfer(std::make_unique<Transfer>()) {
    const Transfers& library = _transfer->library;
    CURL* request = _transfer->request.get();
    const auto set = [&](CURLoption option, auto value) {
        return request && library.easySetopt(request, option, value) == CURLE_OK;
    };
    // The chain stops at the first failure, and the handle joins the driver last, fully
    // configured. libcurl keeps the address of _body, so the request must stay where it is;
    // _transfer is declared after _body and therefore goes first.
    const bool isReady = set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
                         set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
                         set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_FAILONERROR, 1L) &&
                         set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, &Append) &&
                         set(CURLOPT_WRITEDATA, &_body) && _transfer->driver &&
                         library.multiAddHandle(_transfer->driver.get(), request) == CURLM_OK;
    if (!isReady) {
        throw Error("A web request could not be set up.");
    }
}

// Defined here because the unique_ptr needs the complete Transfer to delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!_transfer) {
        return true;
    }
    const Transfers& library = _transfer->library;
    int count = 0;
    if (const CURLMcode fault = library.multiPerform(_transfer->driver.get(), &count); fault != CURLM_OK) {
        _error = library.multiStrerror(fault);
    } else if (const CURLMsg* end = library.multiInfoRead(_transfer->driver.get(), &count); !end) {
        return false;
    } else if (end->data.result != CURLE_OK) {
        _error = library.easyStrerror(end->data.result);
    }
    // Comes last because the message read above belongs to the driver.
    _transfer.reset();
    return true;
}

} // namespace Engine
