#include "engine/platform/WebRequest.h"

#include "engine/core/Error.h"

#include <curl/curl.h>

namespace Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;

std::size_t Append(const char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

} // namespace

struct WebRequest::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), &curl_multi_cleanup};

    ~Transfer() { curl_multi_remove_handle(driver.get(), request.get()); }
};

WebRequest::WebRequest(const std::string& url) : _transfer(std::make_unique<Transfer>()) {
    CURL* request = _transfer->request.get();
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(request, option, value) == CURLE_OK;
    };
    const bool isReady = set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
                         set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
                         set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_FAILONERROR, 1L) &&
                         set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, &Append) &&
                         set(CURLOPT_WRITEDATA, &_body) &&
                         curl_multi_add_handle(_transfer->driver.get(), request) == CURLM_OK;
    if (!isReady) {
        throw Error("A web request could not be set up.");
    }
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!_transfer) {
        return true;
    }
    int count = 0;
    if (const CURLMcode fault = curl_multi_perform(_transfer->driver.get(), &count); fault != CURLM_OK) {
        _error = curl_multi_strerror(fault);
    } else if (const CURLMsg* end = curl_multi_info_read(_transfer->driver.get(), &count); !end) {
        return false;
    } else if (end->data.result != CURLE_OK) {
        _error = curl_easy_strerror(end->data.result);
    }
    _transfer.reset();
    return true;
}

} // namespace Engine
