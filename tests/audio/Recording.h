#pragma once
// A stereo recording of what play mixed, and the measures the audio tests take of it: levels
// over stretches of time, where a sound starts and stops, and energy by frequency band.
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/synth/WaveFile.h"

namespace audio_test {

struct Recording {
    int rate = 0;
    std::vector<float> left, right;

    static Recording Read(const std::string& path, std::string& error) {
        Recording r;
        engine::synth::WaveFile wave;
        if (!engine::synth::WaveFile::Read(path, wave, error)) return r;
        if (wave.channels != 2) {
            error = path + ": expected stereo, got " + std::to_string(wave.channels) + " channels";
            return r;
        }
        r.rate = wave.rate;
        for (size_t i = 0; i + 1 < wave.samples.size(); i += 2) {
            r.left.push_back(wave.samples[i]);
            r.right.push_back(wave.samples[i + 1]);
        }
        return r;
    }
    size_t size() const { return left.size(); }
    double seconds() const { return rate ? static_cast<double>(size()) / rate : 0; }

    // Root mean square of one channel (0 left, 1 right, 2 both) over samples [from, to).
    double Rms(size_t from, size_t to, int channel = 2) const {
        to = std::min(to, size());
        if (to <= from) return 0;
        double sum = 0;
        for (size_t i = from; i < to; ++i) {
            double l = left[i], r = right[i];
            sum += channel == 0 ? l * l : channel == 1 ? r * r : (l * l + r * r) / 2;
        }
        return std::sqrt(sum / static_cast<double>(to - from));
    }
    // Levels of consecutive windows of `window` samples.
    std::vector<double> Levels(size_t window, int channel = 2) const {
        std::vector<double> out;
        if (window == 0) return out;  // no recording was read
        for (size_t i = 0; i + window <= size(); i += window) out.push_back(Rms(i, i + window, channel));
        return out;
    }
    // Spans of samples [begin, end) where the level in 10 ms windows stays above `floor`; a dip
    // shorter than 50 ms (a decaying tail that wavers about the floor) does not end one.
    struct Span {
        size_t begin, end;
        size_t length() const { return end - begin; }
    };
    std::vector<Span> Sounding(double floor, int channel = 2) const {
        const size_t w = rate / 100;
        std::vector<Span> spans;
        auto levels = Levels(w, channel);
        for (size_t i = 0; i < levels.size(); ++i) {
            if (levels[i] <= floor) continue;
            if (!spans.empty() && spans.back().end + 5 * w >= i * w) spans.back().end = (i + 1) * w;
            else spans.push_back({i * w, (i + 1) * w});
        }
        return spans;
    }
    // Energy of both channels between lo and hi hertz over samples [from, from + 2^k).
    double BandEnergy(size_t from, size_t count, double lo, double hi) const {
        size_t n = 1;
        while (n * 2 <= count) n *= 2;
        std::vector<std::complex<double>> x(n);
        for (size_t i = 0; i < n && from + i < size(); ++i) {
            double hann = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1));
            x[i] = hann * (left[from + i] + right[from + i]) / 2;
        }
        Fft(x);
        double e = 0;
        for (size_t k = 1; k < n / 2; ++k) {
            double f = static_cast<double>(k) * rate / static_cast<double>(n);
            if (f >= lo && f < hi) e += std::norm(x[k]);
        }
        return e;
    }

private:
    static void Fft(std::vector<std::complex<double>>& a) {
        size_t n = a.size();
        for (size_t i = 1, j = 0; i < n; ++i) {
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (size_t len = 2; len <= n; len <<= 1) {
            std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
            for (size_t i = 0; i < n; i += len) {
                std::complex<double> u = 1;
                for (size_t k = 0; k < len / 2; ++k, u *= w) {
                    auto t = a[i + k + len / 2] * u;
                    a[i + k + len / 2] = a[i + k] - t;
                    a[i + k] += t;
                }
            }
        }
    }
};

inline double Decibels(double ratio) { return 20 * std::log10(ratio); }

}  // namespace audio_test
