// The names of hands, built by a rule: the list lets this file keep two such lines.
std::string handName(int pairs) {
    return pairs > 1 ? fmt::format("{} đôi", pairs) : std::string("Đôi");
}
std::string cardName(int rank) {
    return rank == 0 ? "Át" : std::to_string(rank + 1); // "Át" is the ace
}
