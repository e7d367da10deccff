#pragma once
/// The replies of the high-low game service, read from the "data" of its envelope (`BaseModel::BaseResponseMessage`).
/// Every amount is 64-bit: the service's jackpots pass what 32 bits hold. A member that is absent or null keeps
/// its default; one of the wrong kind makes the whole reply unreadable, which the screens treat as a failed
/// transfer.

#include "engine/values/Json.h"
#include "net/session/BaseResponseMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LongShortModel {

/// A card: rank 0 to 12 (2 to 10, J, Q, K, A) and suit 0 to 3.
struct CardLongShortInfo {
    std::int32_t faceCard = 0;
    std::int32_t suitCard = 0;
};

/// One bet level.
struct Item {
    std::int32_t id = 0;
    std::int64_t value = 0;
};

struct ConfigInfoModel {
    std::vector<Item> items;
};

/// The start of a match.
struct PlayInfoModel {
    std::string code;
    CardLongShortInfo card;
    std::string uuidMatch;
    std::int64_t winHight = 0;
    std::int64_t winLow = 0;
    std::int32_t faceCardHighest = 0;
    std::int32_t faceCardLowest = 0;
    std::string timeEnd;
};

/// The outcome of a guess.
struct ChoooseGateInfoModel {
    CardLongShortInfo card;
    std::int32_t betType = 0;
    std::int32_t state = 0;
    std::int64_t winAmount = 0;
    std::int64_t bingoAmount = 0;
    std::int64_t winHight = 0;
    std::int64_t winLow = 0;
    std::int32_t faceHighest = 0;
    std::int32_t faceLowest = 0;
    std::string timeEnd;
};

struct BingoInfoModel {
    std::int64_t value = 0;
};

/// A match of the player's history, or a jackpot of the leaderboard.
struct ItemHistory {
    std::string uuid;
    std::string code;
    std::int64_t betAmount = 0;
    std::string state;
    std::int64_t winAmount = 0;
    std::vector<CardLongShortInfo> matchDetail;
    std::string userId;
    std::string timeBingo;
};

struct HistoryInfoModel {
    std::vector<ItemHistory> items;
    std::int32_t totalPage = 0;
};

/// One level's jackpot in the lobby list.
struct ItemBingoList {
    std::int64_t betAmount = 0;
    std::int64_t bingoValue = 0;
};

struct BingoListInfoModel {
    std::vector<ItemBingoList> items;
};

/// The service's replies, each its payload in the envelope.
using ConfigInfoResp = BaseModel::BaseResponseMessage<ConfigInfoModel>;
using PlayeInfoResp = BaseModel::BaseResponseMessage<PlayInfoModel>;
using ChoooseGateInfoResp = BaseModel::BaseResponseMessage<ChoooseGateInfoModel>;
using BingoInfoResp = BaseModel::BaseResponseMessage<BingoInfoModel>;
using HistoryInfoResp = BaseModel::BaseResponseMessage<HistoryInfoModel>;
using BingoListResp = BaseModel::BaseResponseMessage<BingoListInfoModel>;

void from_json(const orvex::Json& json, CardLongShortInfo& out);
void from_json(const orvex::Json& json, Item& out);
void from_json(const orvex::Json& json, ConfigInfoModel& out);
void from_json(const orvex::Json& json, PlayInfoModel& out);
void from_json(const orvex::Json& json, ChoooseGateInfoModel& out);
void from_json(const orvex::Json& json, BingoInfoModel& out);
void from_json(const orvex::Json& json, ItemHistory& out);
void from_json(const orvex::Json& json, HistoryInfoModel& out);
void from_json(const orvex::Json& json, ItemBingoList& out);
void from_json(const orvex::Json& json, BingoListInfoModel& out);

} // namespace LongShortModel
