#pragma once
/// A web client whose exchanges the test finishes by hand: it keeps every request sent and the call made for it.
/// Install it with `services().http.install<testing::FakeHttp>()`. Header only.

#include "engine/services/Http.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace orvex::testing {

struct FakeHttp : HttpClient {
    struct Call : HttpCall {
        void cancel() override {}
        void finish(int status, std::string body, std::string error = {}) {
            finished = true;
            code = status;
            content = std::move(body);
            failure = std::move(error);
        }
    };
    std::shared_ptr<HttpCall> send(HttpRequest request) override {
        sent.push_back(std::move(request));
        return calls.emplace_back(std::make_shared<Call>());
    }
    void pump() override {}
    bool busy() const override { return false; }
    /// The body of request `i`, read as JSON.
    [[nodiscard]] nlohmann::json body(std::size_t i) const { return nlohmann::json::parse(sent.at(i).body); }

    std::vector<HttpRequest> sent;
    std::vector<std::shared_ptr<Call>> calls;
};

} // namespace orvex::testing
