// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target once on every file of the folders given, as the normal
// test run does with the corpus kept in the tree.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n);

int main(int argc, char** argv) {
  int file = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& voce : std::filesystem::directory_iterator(argv[i])) {
      std::ifstream in(voce.path(), std::ios::binary);
      const std::string byte{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(byte.data()), byte.size());
      ++file;
    }
  }
  std::printf("%d file\n", file);
  return file > 0 ? 0 : 1;
}
