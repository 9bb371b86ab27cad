// BuildFileMd5 on a 256 MB file (written under the temporary folder and removed afterwards); compare
// with `md5sum` on a file of the same size. Also DES and RSA on small messages.
#include "baselib/util/DESCryptoHelper.h"
#include "baselib/util/MD5Helper.h"
#include "baselib/util/RSACryptoHelper.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

// Measures hashing of a large file and two ciphers on small in-memory buffers. The MD5 case
// creates its own input file, hashes it in the timed loop and deletes it; the cipher cases reuse
// one fixed input and their output vectors across iterations.
constexpr size_t kFileSize = size_t{256} << 20;

void BuildFileMd5(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "zd-baselib-md5-bench.bin";
    {
        // The inner scope closes the stream, which flushes it, before the file is hashed.
        std::ofstream out(path, std::ios::binary);
        // A fixed seed gives the same file content on each run.
        std::mt19937 rng(1);
        // 2^18 words of 4 bytes make 1 MiB, so the file takes 256 writes.
        std::vector<uint32_t> block(1 << 18);
        for (size_t written = 0; written < kFileSize; written += block.size() * 4) {
            for (auto& w : block)
                w = rng();
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size() * 4));
        }
    }
    for (auto _ : state) {
        std::string digest;
        benchmark::DoNotOptimize(baselib::MD5Helper::BuildFileMd5(path.string(), digest));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
    std::filesystem::remove(path);
}
// The fixed count spares the library its trial runs, each of which would write the file again.
BENCHMARK(BuildFileMd5)->Unit(benchmark::kMillisecond)->Iterations(5);

void DesEncrypt1K(benchmark::State& state) {
    auto& des = baselib::DESCryptoHelper::GetInstance();
    const std::vector<uint8_t> data(1024, 0x5A);
    std::vector<uint8_t> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(des.Encrypt(data, out));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(DesEncrypt1K);

void RsaRoundTrip(benchmark::State& state) {
    auto& rsa = baselib::RSACryptoHelper::GetInstance();
    const std::vector<uint8_t> data(64, 0x42);
    std::vector<uint8_t> cipher, plain;
    // The reported time is the sum of one encryption and one decryption.
    for (auto _ : state) {
        rsa.Encrypt(data, cipher);
        benchmark::DoNotOptimize(rsa.Decrypt(cipher, plain));
    }
}
BENCHMARK(RsaRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
