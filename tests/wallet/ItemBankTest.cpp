#include "support/FakeHttp.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Image.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "wallet/ItemBank.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

/// Reads the bytes "logo" as a 30 x 20 picture and nothing else.
class LogoCodec : public PictureCodec {
public:
    std::optional<Image> decode(std::span<const std::byte> bytes) override {
        if (std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != "logo")
            return std::nullopt;
        // The size differs from the scene's 10 x 10 sprite, so the size check can only pass when
        // the sprite has taken the picture's own size.
        return Image(30, 20);
    }
    std::optional<std::string> encodePng(const Image&) override { return std::nullopt; }
};

class BankLogo : public testing::Fresh {
protected:
    BankLogo() {
        http = &services().http.install<testing::FakeHttp>();
        // The codec is set for the whole process, so the destructor takes it away again before
        // another test runs.
        setPictureCodec(std::make_shared<LogoCodec>());
        // The component's attributes name sibling parts by node name, and loading the scene binds
        // them to the row's fields.
        files.files["scenes/bank.xml"] = R"xml(<scene>
  <node name="bank">
    <ItemBank LbName="name" LbCode="code" imageTexture="texture"/>
    <node name="name"><Label/></node><node name="code"><Label/></node>
    <node name="texture"><Sprite size="10 10"/></node>
  </node>
</scene>)xml";
    }
    ~BankLogo() override { setPictureCodec(nullptr); }

    // Builds a new row from the scene on each call. A scene that does not load throws with its
    // first error, which the test reports.
    ItemBank& row() {
        SceneFiles scenes(files);
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("bank", errors);
        if (!roots)
            throw std::runtime_error(errors.front().text());
        return *world().addRoot(std::move((*roots)[0])).get<ItemBank>();
    }

    testing::FakeHttp* http = nullptr;
    MemorySource files;
};

TEST_F(BankLogo, ADownloadedLogoShowsAtItsOwnSizeInPlaceOfTheLabelsAndAFailedOneHides) {
    struct Case {
        int status;
        std::string body;
        bool logo;
    };
    // The middle case sends bytes that would decode, but with status 404: a failed download must
    // not show its body.
    for (const Case& c : {Case{200, "logo", true}, Case{404, "logo", false}, Case{200, "not a picture", false}}) {
        ItemBank& bank = row();
        bank.setInfo({"vcb", "Vietcombank", "https://127.0.0.1/logos/vcb.png"});
        EXPECT_FALSE(bank.imageTexture->node().activeSelf()) << "no logo until one comes";
        bank.LoadLogo();
        ASSERT_FALSE(http->calls.empty());
        EXPECT_EQ(http->sent.back().url, "https://127.0.0.1/logos/vcb.png");
        // Calls pile up over the three cases, so the last one belongs to the row under test.
        http->calls.back()->finish(c.status, c.body);
        frames(2);
        EXPECT_EQ(bank.imageTexture->node().activeSelf(), c.logo) << c.status << " " << c.body;
        EXPECT_EQ(bank.LbName->node().activeSelf(), !c.logo);
        EXPECT_EQ(bank.LbCode->node().activeSelf(), !c.logo);
        if (c.logo) {
            EXPECT_EQ(bank.imageTexture->size(), Vec2(30, 20));
        }
        bank.node().destroyImmediate();
    }
}

} // namespace
} // namespace orvex
