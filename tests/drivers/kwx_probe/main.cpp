// kwx-probe: drives the package toolkit from the command line, for tests against other tools.
// It exits with 0, or prints "error CODE" on standard error and exits with 1.
#include <array>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "kwxefolio/efolio_aggregator.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/efolio_section_manager.h"
#include "os/file_system.h"
#include "os/stream.h"
#include "os/text.h"

namespace {

using KWX::KwxResult;
using KWXUtil::String;

constexpr char kUsage[] =
    "usage: kwx-probe pages PACKAGE         name, plot order and resource count of each page\n"
    "       kwx-probe cat PACKAGE ENTRY     the entry's bytes\n"
    "       kwx-probe copy PACKAGE OUTPUT   rewrites the package\n"
    "Each form takes a trailing --password PASSWORD.\n";

// Throws the result itself, which catchResult() in main() turns into the printed code and the exit
// status.
void check(KwxResult result) {
  if (result.failed()) throw result;
}

void listPages(const String& package, const String& password) {
  for (const auto& page : KWXEFolio::EFolioKwxReader(package, password).getPages()) {
    // One line a page with tabs between the fields. %g drops trailing zeros, so a plot order of
    // 1.0 prints as 1 and 1.5 as 1.5.
    std::printf("%s\t%g\t%u\n", os::toUtf8(page->nameAttribute.value().wideView()).c_str(),
                page->plotOrder(), page->resources->items.size());
  }
}

void printEntry(const String& package, const String& entryName, const String& password) {
  KWXReader::KwxReader reader(package, password);
  const os::StreamPtr stream = reader.getStream(entryName);
  // A write that fails shows in the check of standard output at the end.
  check(KwxResult(os::copyStream(*stream, [](std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return true;
  })));
}

void copyPackage(const String& package, const String& output, const String& password) {
  // The source is still being read while the output is written, so the two must not be one file.
  if (os::isSameFile(package.wideView(), output.wideView())) throw KwxResult::InvalidArgument;
  KWXEFolio::EFolioAggregator source(package, password);
  // The five product values pass from the source to the new sections in the same order, so that
  // the copy names the same product.
  std::array<String, 5> product;
  source.reader().getProductInfo(product[0], product[1], product[2], product[3], product[4]);
  KWXEFolio::EFolioSectionManager sections(product[0], product[1], product[2], product[3],
                                           product[4]);
  // The writer is given the address of `sections`, which is declared before it and so outlives it.
  // The copy is written with the password that opened the source.
  KWXWriter::KwxWriter writer(output, &sections, KWXEFolio::kInterfaceObjectId, nullptr, password);
  check(source.aggregateAll(writer, true, true, true));
  // Comes after everything has been aggregated, and is checked as well, since completing the
  // package can fail on its own.
  check(writer.finish());
}

void run(std::vector<const char*> arguments) {
  String password;
  // The password pair is taken off before the command is matched, so the counts below leave it
  // out: "cat P E --password X" has five words and is matched as three. The pair is recognised
  // only at the end.
  if (arguments.size() >= 2 && std::string_view(arguments.end()[-2]) == "--password") {
    password = arguments.back();
    arguments.resize(arguments.size() - 2);
  }
  const std::string_view command = arguments.empty() ? "" : arguments[0];
  if (command == "pages" && arguments.size() == 2) {
    listPages(arguments[1], password);
  } else if (command == "cat" && arguments.size() == 3) {
    printEntry(arguments[1], arguments[2], password);
  } else if (command == "copy" && arguments.size() == 3) {
    copyPackage(arguments[1], arguments[2], password);
  } else {
    std::fputs(kUsage, stderr);
    // Wrong usage ends like other failures, with an error line after the usage text and exit
    // status 1.
    throw KwxResult::InvalidArgument;
  }
  // Standard output is buffered, so a full disk may show only at the flush, while ferror()
  // remembers a write that failed earlier. Without both checks a cut-off output could still exit
  // with 0.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw KwxResult::WriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // A limit on file sizes is to fail the write, not end the probe.
  const KwxResult result = KWX::catchResult([&] { run({argv + 1, argv + argc}); });
  if (!result.failed()) return 0;
  std::fprintf(stderr, "error %d\n", result.code());
  return 1;
}
