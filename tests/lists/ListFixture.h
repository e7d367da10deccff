#pragma once

#include "support/Fresh.h"

#include "engine/core/World.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex::testing {

/// A plain record and its row: one label showing the name.
struct NameInfo {
    std::string name;
    std::int64_t amount = 0;
};

class NameItem : public BaseItem<NameInfo> {
public:
    void setInfo(NameInfo pInfo) override {
        BaseItem::setInfo(std::move(pInfo));
        ++shows;
        if (auto* label = node().get<Label>())
            label->setText(_info.name);
    }
    int shows = 0;
};

/// A list screen over those rows, counting the messages that reach its hook.
class NameBox : public BaseBox<NameBox, NameItem, NameInfo> {
public:
    std::vector<std::uint16_t> heard;
    bool failNext = false;

    using BaseBox::onDisable;
    using BaseBox::onEnable;

protected:
    void onExecuteMessage(const KxMessage& msg) override {
        heard.push_back(msg.msgType());
        if (failNext) {
            failNext = false;
            throw std::runtime_error("hook failed");
        }
    }
};

/// A screen node with a grid container, a row template beside it, and `owned` rows placed beforehand.
class ListFixture : public Fresh {
protected:
    explicit ListFixture(int owned = 0) {
        screenNode.setActive(false);
        box = &screenNode.add<NameBox>();
        container.add<Grid>().cellSize = {200, 40};
        box->attachMent = &container;
        templateNode.add<Label>();
        templateNode.setActive(false);
        box->templateItem = &templateNode.add<NameItem>();
        for (int i = 0; i < owned; ++i) {
            Node& row = container.addChild("placed" + std::to_string(i));
            row.add<Label>();
            box->items.emplace_back(&row.add<NameItem>());
        }
        screenNode.setActive(true);
    }

    static std::vector<NameInfo> records(int count, std::string_view prefix = "r") {
        std::vector<NameInfo> made;
        for (int i = 0; i < count; ++i)
            made.push_back({std::string(prefix) + std::to_string(i), i});
        return made;
    }
    /// The label text of each shown row, in item order.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < box->items.size(); ++i)
            if (NameItem* row = box->item(i); row && row->node().activeSelf())
                texts.push_back(row->node().get<Label>()->text());
        return texts;
    }

    Node& screenNode = world().createRoot("screen");
    Node& container = screenNode.addChild("rows");
    Node& templateNode = screenNode.addChild("template");
    NameBox* box = nullptr;
};

} // namespace orvex::testing
