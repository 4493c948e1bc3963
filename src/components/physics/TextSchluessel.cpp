#include "components/physics/TextSchluessel.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KALORAD_X86_64 1
#endif

namespace {

[[maybe_unused]] constexpr std::size_t kVoraus = 2048;  // bytes read ahead of a long text's scan

#if KALORAD_X86_64
// Four independent lanes of one AES round per 16 bytes, so that the rounds of a 64-byte block run
// side by side instead of each waiting for the one before; the lanes, the length and the seed are
// mixed by further rounds at the end.

__attribute__((target("aes,sse4.1"))) std::size_t AesHash(const void* data, std::size_t n, std::size_t seed) {
  const auto* p = static_cast<const unsigned char*>(data);
  auto load = [p](std::size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); };
  const __m128i key = _mm_set_epi64x(static_cast<long long>(seed ^ 0x9E3779B97F4A7C15ull),
                                     static_cast<long long>(n ^ 0xC2B2AE3D27D4EB4Full));
  __m128i a0 = key, a1 = _mm_xor_si128(key, _mm_set1_epi32(0x5BD1E995)), a2 = _mm_xor_si128(key, _mm_set1_epi32(0x1B873593)),
          a3 = _mm_xor_si128(key, _mm_set1_epi32(0x27D4EB2F));
  std::size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    // The processor's own prefetch stops at page ends; the text mostly comes from memory.
    _mm_prefetch(reinterpret_cast<const char*>(p + i + kVoraus), _MM_HINT_T0);
    a0 = _mm_aesenc_si128(_mm_xor_si128(a0, load(i)), key);
    a1 = _mm_aesenc_si128(_mm_xor_si128(a1, load(i + 16)), key);
    a2 = _mm_aesenc_si128(_mm_xor_si128(a2, load(i + 32)), key);
    a3 = _mm_aesenc_si128(_mm_xor_si128(a3, load(i + 48)), key);
  }
  for (; i + 16 <= n; i += 16) a0 = _mm_aesenc_si128(_mm_xor_si128(a0, load(i)), key);
  if (i < n) {
    alignas(16) unsigned char rest[16] = {};
    std::memcpy(rest, p + i, n - i);
    a1 = _mm_aesenc_si128(_mm_xor_si128(a1, _mm_load_si128(reinterpret_cast<const __m128i*>(rest))), key);
  }
  __m128i h = _mm_aesenc_si128(_mm_xor_si128(a0, a1), key);
  h = _mm_aesenc_si128(_mm_xor_si128(h, _mm_xor_si128(a2, a3)), key);
  h = _mm_aesenc_si128(h, key);
  h = _mm_aesenc_si128(h, key);
  return static_cast<std::size_t>(static_cast<std::uint64_t>(_mm_cvtsi128_si64(h)) ^
                                  static_cast<std::uint64_t>(_mm_extract_epi64(h, 1)));
}

bool MitAes() {
  static const bool mit = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
  return mit;
}
#endif

}  // namespace

std::size_t TextHash(QStringView text) {
  // Seeded as QHash seeds its tables.
  const std::size_t seed = QHashSeed::globalSeed();
#if KALORAD_X86_64
  if (MitAes()) return AesHash(text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t), seed);
#endif
  return qHash(text, seed);
}

qsizetype ErsteAbweichung(QStringView a, QStringView b) {
  const qsizetype laenge = std::min(a.size(), b.size());
  if (a.utf16() == b.utf16()) return laenge;
  const auto* p = reinterpret_cast<const unsigned char*>(a.utf16());
  const auto* q = reinterpret_cast<const unsigned char*>(b.utf16());
  const std::size_t n = static_cast<std::size_t>(laenge) * sizeof(char16_t);
  std::size_t i = 0;
#if KALORAD_X86_64
  // Long texts in blocks, each with a prefetch of both texts ahead (as in the hash).
  constexpr std::size_t kBlock = 1024;
  for (; n - i > kVoraus + kBlock; i += kBlock) {
    for (std::size_t j = 0; j < kBlock; j += 64) {
      _mm_prefetch(reinterpret_cast<const char*>(p + i + j + kVoraus), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(q + i + j + kVoraus), _MM_HINT_T0);
    }
    if (std::memcmp(p + i, q + i, kBlock) != 0) break;
  }
#endif
  // The rest in pieces, then the piece that differs in words.
  constexpr std::size_t kStueck = 256;
  while (n - i > kStueck && std::memcmp(p + i, q + i, kStueck) == 0) i += kStueck;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, p + i, 8);
    std::memcpy(&y, q + i, 8);
    if (x != y) {
      // The lowest differing byte comes first in memory.
      const std::uint64_t d = x ^ y;
      const std::size_t byte = std::endian::native == std::endian::little ? static_cast<std::size_t>(std::countr_zero(d)) / 8
                                                                          : static_cast<std::size_t>(std::countl_zero(d)) / 8;
      return static_cast<qsizetype>((i + byte) / sizeof(char16_t));
    }
  }
  for (; i < n; ++i)
    if (p[i] != q[i]) return static_cast<qsizetype>(i / sizeof(char16_t));
  return laenge;
}

bool GleicherText(QStringView a, QStringView b) { return a.size() == b.size() && ErsteAbweichung(a, b) == a.size(); }
