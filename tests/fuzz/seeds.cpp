// Writes the fuzzers' seed corpora with our own encoders: messages through the message library, bundles as the
// pack step writes them (libzip, stored and deflated entries), and markup as the screens' texts use it.
#include "kxmsg/kxmsg.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string wire(kxptr msg) {
    kxptr encoded = msg_encode(msg);
    std::string bytes(string_to_cstring(encoded), static_cast<std::size_t>(string_len(encoded)));
    kxptr_delete(encoded);
    msg_delete_all(msg);
    return bytes;
}

std::vector<std::string> messages() {
    std::vector<std::string> out;
    out.push_back(wire(msg_new(272)));

    kxptr login = msg_new(1);
    msg_set(login, 1, string_new_text("nguoichoi1"));
    msg_set(login, 2, number_new(2500000));
    msg_set(login, 3, number_new(-1));
    out.push_back(wire(login));

    kxptr seats = msg_new(3005);
    kxptr list = vector_new();
    for (int i = 0; i < 4; ++i)
        vector_push(list, i == 2 ? nullptr : number_new(i * 1000));
    msg_set(seats, 7, list);
    kxptr nested = vector_new();
    vector_push(nested, string_new_text("Minh Anh"));
    kxptr inner = vector_new();
    vector_push(inner, number_new(INT64_MAX));
    vector_push(nested, inner);
    msg_set(seats, 8, nested);
    out.push_back(wire(seats));

    kxptr top = msg_new(61);
    kxptr table = table_new(3);
    table_column_set(table, 0, "name");
    table_column_set(table, 1, "money");
    for (int r = 0; r < 3; ++r) {
        const uint32_t row = table_row_add(table);
        table_row_set(table, row, 0, string_new_text(r ? "Bảo Ngọc" : "Hùng"));
        table_row_set(table, row, 1, number_new(r * 123456789));
        if (r == 1) {
            kxptr cell = vector_new();
            vector_push(cell, number_new(7));
            table_row_set(table, row, 2, cell);
        }
    }
    msg_set(top, 1, table);
    msg_set(top, 255, string_new("\0\xff\x01", 3));
    out.push_back(wire(top));

    // Two messages back to back, as they arrive on the socket.
    out.push_back(out[1] + out[2]);

    // Wide tables of empty rows, each a few kilobytes: a decoder that gave every row the full width cost memory in
    // rows times columns, and a reader that named every column on every cell cost time in rows times columns
    // squared.
    for (const auto& [columns, rows] : {std::pair{1900u, 1900}, std::pair{3000u, 100}}) {
        kxptr wide = msg_new(3001);
        kxptr empty = table_new(columns);
        for (int r = 0; r < rows; ++r)
            table_row_add(empty);
        msg_set(wide, 1, empty);
        out.push_back(wire(wide));
    }
    return out;
}

/// Writes the files as a zip into `file`.
void zip(const fs::path& file, const std::map<std::string, std::string>& files, bool store) {
    fs::create_directories(file.parent_path());
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (const auto& [path, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 0, 0);
        if (store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
}

void bundles(const fs::path& folder) {
    const std::map<std::string, std::string> login = {
        {"scenes/login.xml", "<scene><node name=\"root\"><Label text=\"Đăng nhập\"/></node></scene>\n"},
        {"templates/button.xml", "<template name=\"button\"><node><Button/></node></template>\n"},
        {"texts/login.json", "{\"title\": \"Đăng nhập\", \"hint\": \"Tên tài khoản\"}\n"},
    };
    const std::map<std::string, std::string> sounds = {
        {"sounds/click.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\x01')},
        {"data/rates.xml", "<rates><rate from=\"10000\" to=\"8000\"/></rates>\n"},
    };
    zip(folder / "seed-0", login, true);
    zip(folder / "seed-1", login, false);
    zip(folder / "seed-2", sounds, false);
}

std::vector<std::string> markup() {
    return {
        "Số dư: [FFD700]1.250.000[-] xu",
        "[b]Minh Anh[/b] thắng [u]Sâm lốc[/u] #07 #12",
        "[url=https://127.0.0.1/news]Xem thêm[/url] [FF000080]đỏ mờ[-]",
        "[i]không [ab] phải thẻ[/i] [-][-] #1 #999 [",
    };
}

void writeAll(const fs::path& folder, const std::vector<std::string>& seeds) {
    for (std::size_t i = 0; i < seeds.size(); ++i)
        write(folder / ("seed-" + std::to_string(i)), seeds[i]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    writeAll(root / "message", messages());
    bundles(root / "bundle");
    writeAll(root / "markup", markup());
    return 0;
}
