#pragma once

namespace orvex {

/// Registers the lottery (1280): a box of the lobby, opened by `MainScene::onShowXoSo`.
void registerLottery();

} // namespace orvex
