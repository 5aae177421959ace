// The e-mail check on each address of a mix of 50, valid and invalid (plain, quoted, IPv4 and
// internationalised): one benchmark per address, so that the median and the slowest show.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Util/CRegularUtil.h"

namespace {

using Assets::Scripts::CUtility::Util::CRegularUtil;

// Builds the list once, on the first call, and hands out the same vector afterwards. The order
// matters: a position in the list is the argument of a benchmark, so 0 to 24 are the valid
// addresses and 25 to 49 the others. An insertion in the middle renumbers every later result.
const std::vector<std::string>& addresses() {
    static const std::vector<std::string> sAddresses = {
        // 25 addresses.
        "david.jones@proseware.com",
        "d.j@server1.proseware.com",
        "jones@ms1.proseware.com",
        "js#internal@proseware.com",
        "a@b.co",
        "DAVID.JONES@PROSEWARE.COM",
        "a!#$%&'*+/=?^`{}|~-b@example.com",
        "first.last@sub.domain.example.org",
        "player_one@games.example.net",
        "9@example.com",
        "andré.x@example.com",
        "a@sub-domain.example.museum",
        "\"john doe\"@example.com",
        "\"j\\\"s\\\"\"@proseware.com",
        "j_9@[129.126.118.1]",
        "a@[192.168.0.1]",
        "js@contoso.中国",
        "user@bücher.de",
        "info@straße.de",
        "user@xn--bcher-kva.de",
        "red.light.run+scores@mail.example.com",
        "x@y.io",
        "someone.with.a.rather.long.local.part@and.a.long.domain.name.example.com",
        "o'brien@example.ie",
        "support@red-light-run.example",
        // 25 that are not.
        "j..s@proseware.com",
        "j.@server1.proseware.com",
        ".j@proseware.com",
        "js*@proseware.com",
        "-a@example.com",
        "josé@example.com",
        "a b@example.com",
        " a@example.com",
        "@example.com",
        "\"\"@example.com",
        "a@b",
        "a@localhost",
        "a@b.c",
        "js@proseware..com",
        "a@-b.com",
        "a@b_c.com",
        "a@b@c.com",
        "abc",
        "a@192.168.0.1",
        "a@" + std::string(64, 'x') + ".com",
        "a@[1234.1.1.1]",
        "a@[1.2.3.4]x",
        "a@☃.com",
        "a@b.com\n",
        "plainaddress.example.com",
    };
    return sAddresses;
}

// The address is looked up before the loop, so only the check itself is timed. The index is not
// range-checked: an argument past the end of the list would be undefined behaviour.
void BM_IsValidEmail(benchmark::State& state) {
    const std::string& address = addresses()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(CRegularUtil::IsValidEmail(address));
    }
    // The label is the check's own verdict, worked out after the timing; it is not compared with
    // the half of the list the address stands in.
    state.SetLabel(CRegularUtil::IsValidEmail(address) ? "valid" : "invalid");
}
// Both ends are included, which gives 50 benchmarks. The upper bound has to follow the length of
// the list by hand.
BENCHMARK(BM_IsValidEmail)->DenseRange(0, 49);

}  // namespace

BENCHMARK_MAIN();
