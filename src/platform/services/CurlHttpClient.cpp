/*
 * Runs HTTP exchanges on one worker thread driving a curl multi handle, while the main thread
 * holds the call objects. `send` queues a `Transfer` under the lock and wakes the worker, which
 * gives it an easy handle, follows the redirects of a GET, and publishes the outcome by setting
 * `finished` last. The worker then wakes the main loop, and `pump` moves the outcome into the
 * `CurlCall` and drops it from the list. Results therefore reach callers only through `pump` or
 * the client's destructor, which ends whatever is still open as cancelled.
 */
#include "platform/services/CurlHttpClient.h"

#include "engine/base/Log.h"
#include "engine/core/Wake.h"
#include "platform/services/SystemTrust.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <list>
#include <mutex>
#include <thread>

namespace orvex {
namespace {

/// What the worker learns about one exchange. The worker writes it; `pump` copies it into the call.
struct Transfer {
    // Set by `send` before the transfer is queued; afterwards the worker alone touches it and
    // rewrites the address and headers on a redirect.
    HttpRequest request;
    // The one field that the main thread sets while the exchange runs. The progress callback and
    // the sweep in `run` both look at it.
    std::atomic<bool> cancelRequested = false;
    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> expected = 0;

    // Written by the worker only before `finished` is set; read by the main thread only after.
    std::atomic<bool> finished = false;
    int status = 0;
    std::string error;
    std::string body;
    // curl writes its error text here through a plain pointer, so the transfer must outlive its
    // easy handle; `Running` holds a share of it for that reason.
    char detail[CURL_ERROR_SIZE] = {};

    // The worker's own.
    std::size_t limit = 0;
    bool tooLarge = false;
    int redirects = 0;
};

// The main thread's view of an exchange. Its inherited fields are plain, not atomic, so they
// change only in `update` and `endCancelled`, which the worker doesn't call.
class CurlCall final : public HttpCall {
public:
    explicit CurlCall(std::shared_ptr<Transfer> transfer, std::function<void()> wake)
        : transfer(std::move(transfer)), wakeWorker(std::move(wake)) {}

    void cancel() override {
        // Once the call has finished, the worker may be gone together with its client, and
        // `wakeWorker` holds a bare pointer to it. This check keeps a late cancel away from it.
        if (!finished) {
            // The flag goes up before the wake, so the worker finds it on the pass that the wake
            // causes. The call itself ends later, in `update`, and may still succeed if the worker
            // had already finished.
            transfer->cancelRequested = true;
            wakeWorker();
        }
    }

    /// Takes over what the worker has learnt; true once the exchange has ended.
    bool update() {
        // The total is 0 while the length of the reply is unknown, and the fraction then stays 0.
        // With 512 of 2048 bytes received it is 0.25.
        const std::int64_t total = transfer->expected;
        fraction = total > 0 ? float(double(transfer->received) / double(total)) : 0.0f;
        if (!transfer->finished)
            return false;
        code = transfer->status;
        // The text is moved out, not copied, so `update` must not run again after it has returned
        // true. `pump` erases the call at that point.
        failure = std::move(transfer->error);
        content = std::move(transfer->body);
        // A success counts as complete even if no length was ever announced; a failure keeps the
        // fraction it had reached.
        fraction = failure.empty() ? 1.0f : fraction;
        finished = true;
        return true;
    }

    // For calls whose exchange the stopped worker left unfinished. It reads nothing from the
    // transfer.
    void endCancelled() {
        failure = "cancelled";
        code = 0;
        finished = true;
    }

private:
    std::shared_ptr<Transfer> transfer;
    std::function<void()> wakeWorker;
};

// curl's write callback, on the worker thread. Returning fewer bytes than were offered makes curl
// fail the exchange with a write error, which `describe` recognises by `tooLarge`.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<Transfer*>(target);
    const std::size_t length = size * count;
    // Subtracting can't wrap, because the body never grows past the limit, whereas adding the
    // lengths might overflow. With a limit of 100 and 90 bytes held, a piece of 10 is taken and
    // one of 11 is refused.
    if (length > transfer->limit - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0; // curl ends the exchange
    }
    transfer->body.append(data, length);
    return length;
}

// Ten hops are followed; the eleventh ends the exchange with an error.
constexpr int maxRedirects = 10;

// Only the statuses that point to another address. Others of the 300s, such as 304, go to the
// caller as ordinary replies.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The scheme, host and port of an address, as curl reads them; empty when it reads none.
std::string originOf(const std::string& address) {
    CURLU* url = curl_url();
    std::string origin;
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            // The default port is filled in, so an https address that names port 443 and one that
            // leaves it out compare equal: both end in `|443|`. The text belongs to us and goes
            // back through `curl_free`.
            if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) {
                origin += text;
                curl_free(text);
            }
            origin += '|';
        }
    }
    curl_url_cleanup(url);
    return origin;
}

bool isHttps(std::string_view address) {
    return address.size() > 8 && (address.substr(0, 8) == "https://" || address.substr(0, 8) == "HTTPS://");
}

// curl's progress callback, on the worker thread. A result other than 0 aborts the exchange, which
// is how a cancel stops one that is under way.
int followProgress(void* target, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(target);
    transfer->expected = downloadTotal;
    transfer->received = downloaded;
    return transfer->cancelRequested ? 1 : 0;
}

// Reads certificates up to the end of the file or the first that can't be parsed, keeping those
// before it. A file that can't be opened gives an empty list. The caller owns the certificates and
// must free them.
std::vector<X509*> readCertificates(const std::filesystem::path& file) {
    std::vector<X509*> certificates;
    std::FILE* input = std::fopen(file.c_str(), "r");
    if (!input)
        return certificates;
    while (X509* certificate = PEM_read_X509(input, nullptr, nullptr, nullptr))
        certificates.push_back(certificate);
    std::fclose(input);
    return certificates;
}

} // namespace

// Everything the thread needs, kept at a fixed address because the thread, the calls' wake
// functions and curl's certificate callback all point to it.
struct CurlHttpClient::Worker {
    Options options;
    // Made before the thread starts and cleaned up after it is joined. In between, other threads
    // may only wake it: `curl_multi_wakeup` is the one multi function that curl allows from
    // another thread.
    CURLM* multi = nullptr;
    std::vector<X509*> extraAuthorities;

    // Guards the hand-over from the main thread. It is held just long enough to swap or push,
    // never while curl works.
    std::mutex lock;
    std::vector<std::shared_ptr<Transfer>> arriving; // under `lock`
    bool stopping = false;                           // under `lock`
    std::thread thread;

    // Main thread only.
    std::list<std::shared_ptr<CurlCall>> calls;

    // A wake sent while the worker isn't polling isn't lost: it makes the next poll return at
    // once.
    void wake() { curl_multi_wakeup(multi); }

    // curl calls this for a new TLS context, after loading its own authorities, so ours are added
    // to them. The store takes its own reference to each certificate, and the worker's list keeps
    // its own.
    static CURLcode addAuthorities(CURL*, void* context, void* worker) {
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
        for (X509* authority : static_cast<Worker*>(worker)->extraAuthorities)
            X509_STORE_add_cert(store, authority); // a duplicate is refused harmlessly
        return CURLE_OK;
    }

    // One exchange in progress. The header list must live as long as the handle, since curl
    // doesn't copy it; both are freed together.
    struct Running {
        std::shared_ptr<Transfer> transfer;
        CURL* handle;
        curl_slist* headers;
    };

    // Builds a handle for the transfer's present address and headers. It runs again for each
    // redirect, so every hop has a fresh handle and its own time-out. The caller frees the handle
    // and the list.
    CURL* start(const std::shared_ptr<Transfer>& transfer, curl_slist*& headers) {
        CURL* handle = curl_easy_init();
        const HttpRequest& request = transfer->request;
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, options.allowPlaintext ? "http,https" : "https");
        // Redirects are followed by `redirect`, which knows which headers may go along.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        // A `maxBody` of 0 means that the client's general limit applies.
        transfer->limit = request.maxBody ? request.maxBody : options.maxReplyBytes;
        // Without this curl may use signals for time-outs, which is unsafe in a program with
        // several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
        // At least 1, because curl takes 0 as no time-out at all.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(std::max<std::int64_t>(1, request.timeout.count())));
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (const SystemTrust& trust = systemTrust(); !trust.defaults()) {
            // The bundle that curl was built with is cleared, so that the authorities come from
            // the folder alone.
            curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
            curl_easy_setopt(handle, CURLOPT_CAPATH, trust.folder.c_str());
        }
        if (!extraAuthorities.empty()) {
            curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &Worker::addAuthorities);
            curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
        }
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            // The size must be set before the body is copied: curl then copies exactly that many
            // bytes, and a zero byte inside doesn't cut it short.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        headers = nullptr;
        for (const auto& [name, value] : request.headers) {
            // curl drops "Name:" with nothing after it; "Name;" sends it empty.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers = curl_slist_append(headers, line.c_str());
        }
        // The empty header takes out the `Expect: 100-continue` that curl may add to a POST, which
        // would hold the body back until the server answers or a wait runs out.
        if (request.method == HttpRequest::Method::Post)
            headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collectBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &followProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, transfer.get());
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->detail);
        return handle;
    }

    // Publishes the outcome. An error discards the partial body, and `finished` is stored last,
    // because the main thread may take the fields as soon as it sees it.
    static void finish(Running& running, int status, std::string error) {
        running.transfer->status = status;
        running.transfer->error = std::move(error);
        if (!running.transfer->error.empty())
            running.transfer->body.clear();
        running.transfer->finished = true;
    }

    // Our own reasons come first: a cancel or an oversized reply reaches curl as a callback
    // failure, and curl's text for that would hide the cause.
    static std::string describe(CURLcode result, const Transfer& transfer) {
        if (transfer.cancelRequested)
            return "cancelled";
        if (transfer.tooLarge) {
            logError("A reply was cut off at its limit of {} bytes", transfer.limit);
            return fmt::format("the reply is larger than its limit of {} bytes", transfer.limit);
        }
        if (result == CURLE_OPERATION_TIMEDOUT)
            return "time-out";
        if (result == CURLE_UNSUPPORTED_PROTOCOL && !isHttps(transfer.request.url))
            return "plain http is refused: only https may be used";
        return transfer.detail[0] ? transfer.detail : curl_easy_strerror(result);
    }

    /// Aims a GET at the address its redirect gave, or says why it may not follow: never from https to another
    /// scheme, and the headers that we set go only to the origin they were made for.
    std::string redirect(Transfer& transfer, const std::string& location) const {
        HttpRequest& request = transfer.request;
        if (++transfer.redirects > maxRedirects)
            return "too many redirects";
        if (isHttps(request.url) && !isHttps(location)) {
            logError("A redirect from https to another scheme was refused");
            return "a redirect may not leave https";
        }
        // Another origin loses all the request's headers, and a later hop back to the first
        // doesn't restore them.
        if (originOf(location) != originOf(request.url))
            request.headers.clear();
        request.url = location;
        // The redirect's own body and progress are dropped, so the next reply starts from nothing
        // and has the full limit to itself.
        transfer.body.clear();
        transfer.received = 0;
        transfer.expected = 0;
        transfer.detail[0] = '\0';
        return {};
    }

    // The worker's loop: take new transfers, let curl work, settle what ended, sweep the
    // cancelled, then sleep until there is something to do.
    void run() {
        std::vector<Running> running;
        for (;;) {
            std::vector<std::shared_ptr<Transfer>> fresh;
            {
                const std::scoped_lock guard(lock);
                if (stopping)
                    break;
                fresh.swap(arriving);
            }
            for (auto& transfer : fresh) {
                curl_slist* headers = nullptr;
                CURL* handle = start(transfer, headers);
                running.push_back({std::move(transfer), handle, headers});
                curl_multi_add_handle(multi, handle);
            }
            int active = 0;
            curl_multi_perform(multi, &active);

            bool ended = false;
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                // Every handle added to `multi` has its entry in `running`, so the search finds
                // one.
                const auto found = std::find_if(running.begin(), running.end(), [&](const Running& each) {
                    return each.handle == message->easy_handle;
                });
                long status = 0;
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                // Copied now, since the message is no longer valid once its handle is removed from
                // `multi`. The redirect address belongs to the handle too and is copied before the
                // cleanup.
                const CURLcode result = message->data.result;
                Running done = std::move(*found);
                running.erase(found);
                std::string redirectUrl;
                if (char* location = nullptr;
                    curl_easy_getinfo(done.handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
                    redirectUrl = location;
                curl_multi_remove_handle(multi, done.handle);
                curl_easy_cleanup(done.handle);
                curl_slist_free_all(done.headers);
                // A POST's redirect is its answer: following it would send the body (a payment token, a code) again.
                if (result == CURLE_OK && isRedirect(status) && !redirectUrl.empty() &&
                    done.transfer->request.method == HttpRequest::Method::Get) {
                    if (std::string refused = redirect(*done.transfer, redirectUrl); refused.empty()) {
                        curl_slist* headers = nullptr;
                        CURL* again = start(done.transfer, headers);
                        running.push_back({std::move(done.transfer), again, headers});
                        curl_multi_add_handle(multi, again);
                        // The exchange goes on under its new handle, so the main loop isn't woken
                        // for a mere hop.
                        continue;
                    } else {
                        finish(done, 0, std::move(refused));
                    }
                } else if (result == CURLE_OK) {
                    // Any status counts as an answer: a 404 arrives with code 404, its body and no
                    // error.
                    finish(done, int(status), {});
                } else {
                    finish(done, 0, describe(result, *done.transfer));
                }
                ended = true;
            }
            // A cancelled exchange that is waiting on a silent peer has no progress call to stop it.
            for (auto each = running.begin(); each != running.end();) {
                if (!each->transfer->cancelRequested) {
                    ++each;
                    continue;
                }
                curl_multi_remove_handle(multi, each->handle);
                curl_easy_cleanup(each->handle);
                curl_slist_free_all(each->headers);
                finish(*each, 0, "cancelled");
                each = running.erase(each);
                ended = true;
            }
            // One wake serves all that ended in this pass, after their outcomes are published.
            if (ended)
                wakeMainLoop();
            // Sleeps until a socket is ready, a curl timer is due or `wake` is called, and for a
            // second at most.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Stopping frees the handles but leaves these transfers unfinished; the destructor ends
        // their calls.
        for (Running& each : running) {
            curl_multi_remove_handle(multi, each.handle);
            curl_easy_cleanup(each.handle);
            curl_slist_free_all(each.headers);
        }
    }
};

CurlHttpClient::CurlHttpClient(Options options) : worker(std::make_unique<Worker>()) {
    const std::filesystem::path extraCaFile = options.extraCaFile;
    worker->options = std::move(options);
    // The set-up concerns the whole process, so it happens once, however many clients are made.
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A peer that closes while TLS writes must end that exchange with an error, not the program.
        std::signal(SIGPIPE, SIG_IGN);
    });
    if (!extraCaFile.empty()) {
        worker->extraAuthorities = readCertificates(extraCaFile);
        // Thrown before the thread starts, so nothing has to be joined.
        if (worker->extraAuthorities.empty())
            throw std::runtime_error(fmt::format("No certificate can be read from {}", extraCaFile.string()));
    }
    worker->multi = curl_multi_init();
    worker->thread = std::thread([this] { worker->run(); });
}

// The order matters: stop and join the thread first, and only then settle the calls and free what
// it was using. An outcome that was ready but not yet pumped is still delivered; the rest end as
// cancelled.
CurlHttpClient::~CurlHttpClient() {
    {
        const std::scoped_lock guard(worker->lock);
        worker->stopping = true;
    }
    worker->wake();
    worker->thread.join();
    for (const auto& call : worker->calls)
        if (!call->update())
            call->endCancelled();
    curl_multi_cleanup(worker->multi);
    for (X509* authority : worker->extraAuthorities)
        X509_free(authority);
}

// The call is shared by the caller and the client's list, so a caller that drops it doesn't end
// the exchange.
std::shared_ptr<HttpCall> CurlHttpClient::send(HttpRequest request) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    auto call = std::make_shared<CurlCall>(transfer, [worker = worker.get()] { worker->wake(); });
    worker->calls.push_back(call);
    {
        const std::scoped_lock guard(worker->lock);
        worker->arriving.push_back(std::move(transfer));
    }
    worker->wake();
    return call;
}

// Must run on the main thread, as `send` must, because the list of calls has no lock.
void CurlHttpClient::pump() {
    for (auto call = worker->calls.begin(); call != worker->calls.end();)
        call = (*call)->update() ? worker->calls.erase(call) : std::next(call);
}

// Stays true for an exchange that has ended until `pump` has collected it.
bool CurlHttpClient::busy() const {
    return !worker->calls.empty();
}

} // namespace orvex
