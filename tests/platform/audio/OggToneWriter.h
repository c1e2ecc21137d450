/*
 * Builds test audio at run time. sineTone makes interleaved float samples of a sine, writeOgg
 * encodes such samples with libvorbis into an Ogg Vorbis file, and scratchDir gives each test
 * process an emptied folder. writeOgg follows the libvorbis encoder's order. It sets up the
 * encoder, then puts the three header packets on their own flushed pages. Next it submits the
 * audio in chunks, draining each finished block into packets and pages. Writing zero frames marks
 * the end, and a final drain and flush follow.
 */
#pragma once
// Makes small Ogg Vorbis files at test time (tests and benchmarks include this header).
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace audiotest {

// Interleaved samples of a sine tone.
inline std::vector<float> sineTone(double hz, double seconds, int rate, int channels, float amplitude) {
    // For example, 0.2 s at 44100 Hz rounds to 8820 frames, and each frame holds one value
    // repeated on every channel.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c)
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

// Encodes interleaved samples as Ogg Vorbis. Returns false when the encoder refuses the format.
inline bool writeOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                     float quality = 0.6f) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A refused channel count, rate or quality returns false after releasing only the info struct,
    // the one thing set up so far.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The stream serial only differs by channel count; the files are decoded alone, so any value
    // serves.
    ogg_stream_init(&os, 0x5157 + channels);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
        vorbis_comment_clear(&vc);
        vorbis_info_clear(&vi);
        ogg_stream_clear(&os);
        return false;
    }
    ogg_page og;
    auto writePages = [&](bool flush) {
        // flush forces out a partly filled page, while pageout gives only pages that are full.
        while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            std::fwrite(og.header, 1, static_cast<std::size_t>(og.header_len), f);
            std::fwrite(og.body, 1, static_cast<std::size_t>(og.body_len), f);
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The headers are flushed before any audio, so they sit on pages of their own ahead of the
    // audio packets.
    writePages(true);

    auto drain = [&] {
        ogg_packet op;
        // Each full block is analysed and passed through bitrate management, and every packet that
        // comes out is added to the stream and paged.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                writePages(false);
            }
        }
    };
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunk = 1024;
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const std::size_t n = std::min(kChunk, frames - at);
        // The encoder's buffer is planar, one array per channel, so the interleaved input is split
        // frame by frame.
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(at + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Writing zero frames tells the encoder the input has ended, so the drain that follows emits
    // the last packets.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    writePages(true);
    std::fclose(f);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

// A fresh folder for one test's files, below QUILLANE_TEST_TMP when set.
inline std::string scratchDir(const std::string& name) {
    const char* base = std::getenv("QUILLANE_TEST_TMP");
    const std::filesystem::path dir =
        std::filesystem::path(base && *base ? base : "/tmp") / ("audio-" + name + "-" + std::to_string(::getpid()));
    std::error_code ec;
    // Leftovers from an earlier run are removed first; failures of either call are kept in `ec`
    // and ignored.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

} // namespace audiotest
