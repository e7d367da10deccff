#include "net/session/BaseResponseMessage.h"

#include <gtest/gtest.h>

namespace {

struct History {
    BaseModel::Pagination pagination;
};

void from_json(const orvex::Json& json, History& history) {
    history.pagination = json.at("pagination").get<BaseModel::Pagination>();
}

TEST(BaseResponseMessage, ReadsTheErrorBlockAndThePayload) {
    const auto plain = BaseModel::BaseResponseMessage<>::parse(R"({"data": {}})");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->isSuccess());

    const auto refused = BaseModel::BaseResponseMessage<>::parse(R"({"error": {"code": 5}})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error.code, 5);
    EXPECT_EQ(refused->error.message, "");

    const auto page = BaseModel::BaseResponseMessage<History>::parse(
        R"({"error": {"code": 0, "message": ""}, "data": {"pagination": {"totalCount": 41, "totalPage": 5}}})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->data.pagination.totalCount, 41);
    EXPECT_EQ(page->data.pagination.totalPage, 5);
}

TEST(BaseResponseMessage, TextThatIsNoReplyIsAFailureNotASuccess) {
    for (const char* text :
         {"", "Bad Gateway", "[]", "null", "17", R"("ok")", R"({"error": "x"})", R"({"error": {"code": "5"}})",
          R"({"error": {"code": 5.5}})", R"({"error": {"code": 4294967296}})", R"({"error": {"message": 3}})"})
        EXPECT_FALSE(BaseModel::BaseResponseMessage<>::parse(text)) << text;
    EXPECT_FALSE(BaseModel::BaseResponseMessage<History>::parse(R"({"data": {"pagination": []}})"));
    EXPECT_FALSE(BaseModel::BaseResponseMessage<History>::parse(R"({"data": 3})"));
}

} // namespace
