// NeuQuant learning, following the steps of Dekker's description: neurons
// start on the grey diagonal; each sampled pixel pulls its best neuron (chosen
// with a bias against neurons that win too often) and that neuron's
// neighbours towards itself; learning rate and neighbourhood shrink over 100
// cycles. The network is kept as separate channel arrays so the search for
// the best neuron runs as one vector loop.
#include "gif/neuquant.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

// The best-neuron search is compiled for AVX2 as well, picked at load time;
// sanitizer builds skip that (their runtime is not up yet when the choice runs),
// as do targets other than x86-64 (WebAssembly has no clones).
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__) || !defined(__x86_64__)
#define QUILMERA_VECTOR_CLONES
#else
#define QUILMERA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif

namespace quilmera::gif {
namespace {

constexpr int kNet = kPaletteSize;
constexpr int kCycles = 100;
constexpr int kNetBiasShift = 4;  // colour values are kept × 16
constexpr int kIntBiasShift = 16;
constexpr int kIntBias = 1 << kIntBiasShift;
constexpr int kGammaShift = 10;
constexpr int kBetaShift = 10;
constexpr int kBeta = kIntBias >> kBetaShift;
constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
constexpr int kInitRad = kNet >> 3;
constexpr int kRadiusBiasShift = 6;
constexpr int kInitRadius = kInitRad << kRadiusBiasShift;
constexpr int kRadiusDec = 30;
constexpr int kAlphaBiasShift = 10;
constexpr int kInitAlpha = 1 << kAlphaBiasShift;
constexpr int kRadBiasShift = 8;
constexpr int kRadBias = 1 << kRadBiasShift;
constexpr int kAlphaRadBias = 1 << (kAlphaBiasShift + kRadBiasShift);
// Sampling steps: primes near 500, one that does not divide the pixel count.
constexpr int kPrimes[] = {499, 491, 487, 503};

struct Network {
  alignas(32) int r[kNet];
  alignas(32) int g[kNet];
  alignas(32) int b[kNet];
  alignas(32) int bias[kNet];
  alignas(32) int freq[kNet];
  int radPower[kInitRad];

  Network() {
    for (int i = 0; i < kNet; ++i) {
      r[i] = g[i] = b[i] = (i << (kNetBiasShift + 8)) / kNet;
      freq[i] = kIntBias / kNet;
      bias[i] = 0;
    }
  }

  // The neuron to move: nearest after the frequency bias. Also ages every
  // neuron's frequency and rewards the plainly nearest one. Both searches
  // pack (distance, index) into one integer so that a min reduction finds the
  // first best neuron, as a scan with strict comparisons would.
  QUILMERA_VECTOR_CLONES int contest(int cr, int cg, int cb) {
    int bestKey = INT_MAX;
    int bestBiasKey = INT_MAX;
    for (int i = 0; i < kNet; ++i) {
      int d = std::abs(r[i] - cr) + std::abs(g[i] - cg) + std::abs(b[i] - cb);
      int biased = d - (bias[i] >> (kIntBiasShift - kNetBiasShift));
      bestKey = std::min(bestKey, d * 256 + i);
      bestBiasKey = std::min(bestBiasKey, biased * 256 + i);
      int betaFreq = freq[i] >> kBetaShift;
      freq[i] -= betaFreq;
      bias[i] += betaFreq << kGammaShift;
    }
    int best = bestKey & 255;
    freq[best] += kBeta;
    bias[best] -= kBetaGamma;
    return bestBiasKey & 255;
  }

  void moveNeuron(int i, int amount, int divisor, int cr, int cg, int cb) {
    r[i] -= amount * (r[i] - cr) / divisor;
    g[i] -= amount * (g[i] - cg) / divisor;
    b[i] -= amount * (b[i] - cb) / divisor;
  }

  // Moves the neighbours within rad of neuron i, less the further they are.
  void moveNeighbours(int rad, int i, int cr, int cg, int cb) {
    int lo = std::max(i - rad, -1);
    int hi = std::min(i + rad, kNet);
    int up = i + 1;
    int down = i - 1;
    for (int m = 1; up < hi || down > lo; ++m) {
      int a = radPower[m];
      if (up < hi) moveNeuron(up++, a, kAlphaRadBias, cr, cg, cb);
      if (down > lo) moveNeuron(down--, a, kAlphaRadBias, cr, cg, cb);
    }
  }

  void setRadPower(int rad, int alpha) {
    for (int i = 0; i < rad; ++i) radPower[i] = alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
  }
};

int neighbourhood(int radius) {
  int rad = radius >> kRadiusBiasShift;
  return rad <= 1 ? 0 : rad;
}

}  // namespace

NeuQuant::NeuQuant(const std::uint8_t* rgba, std::size_t count, int quality) {
  quality = std::clamp(quality, 1, 100);
  Network net;
  if (count > 0) {
    if (count < static_cast<std::size_t>(kPrimes[3])) quality = 1;
    int alphaDec = 30 + (quality - 1) / 3;
    std::size_t samples = count / static_cast<std::size_t>(quality);
    std::size_t delta = std::max<std::size_t>(samples / kCycles, 1);
    int alpha = kInitAlpha;
    int radius = kInitRadius;
    int rad = neighbourhood(radius);
    net.setRadPower(rad, alpha);
    std::size_t step = static_cast<std::size_t>(kPrimes[3]);
    for (int prime : kPrimes) {
      if (count % static_cast<std::size_t>(prime) != 0) {
        step = static_cast<std::size_t>(prime);
        break;
      }
    }
    std::size_t pixel = 0;
    for (std::size_t i = 1; i <= samples; ++i) {
      const std::uint8_t* p = rgba + pixel * 4;
      int cr = p[0] << kNetBiasShift, cg = p[1] << kNetBiasShift, cb = p[2] << kNetBiasShift;
      int j = net.contest(cr, cg, cb);
      net.moveNeuron(j, alpha, kInitAlpha, cr, cg, cb);
      if (rad) net.moveNeighbours(rad, j, cr, cg, cb);
      pixel += step;
      if (pixel >= count) pixel %= count;
      if (i % delta == 0) {
        alpha -= alpha / alphaDec;
        radius -= radius / kRadiusDec;
        rad = neighbourhood(radius);
        net.setRadPower(rad, alpha);
      }
    }
  }
  auto unbias = [](int v) {
    return static_cast<std::uint8_t>(std::clamp((v + (1 << (kNetBiasShift - 1))) >> kNetBiasShift, 0, 255));
  };
  for (int i = 0; i < kNet; ++i) {
    palette_[i * 3 + 0] = unbias(net.r[i]);
    palette_[i * 3 + 1] = unbias(net.g[i]);
    palette_[i * 3 + 2] = unbias(net.b[i]);
  }
}

}  // namespace quilmera::gif
