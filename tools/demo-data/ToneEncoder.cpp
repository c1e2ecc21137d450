/*
 * Turns a list of note frequencies into an Ogg Vorbis file held in memory. samples renders every
 * note as a faded mono sine at RATE samples per second. encode configures libvorbisenc, writes the
 * three header packets on their own pages, and feeds the samples to the analysis stage in chunks.
 * Each packet that comes out goes into the Ogg stream, and each finished page is appended to the
 * output. The Encoder struct holds the libvorbis and libogg state, and its analysis flag tells the
 * destructor which parts were initialised.
 */
#include "tools/demo-data/ToneEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace demodata {
namespace {

constexpr double kPi = 3.14159265358979323846;

// An Ogg page is its header bytes followed by its body bytes, and the file is those pages one
// after another.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the encoder's state for one file.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set only after dsp, block and stream have all been initialised, so the destructor never
    // clears state that was never set up.
    bool analysis = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Tears down in the reverse order of setup: stream, block and dsp, then comment and info.
    ~Encoder() {
        if (analysis) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

} // namespace

std::vector<float> ToneEncoder::samples(const ToneSpec& spec) {
    // noteMs is clamped to at least 1; for 250 ms this is 250 * 44100 / 1000 = 11025 samples per
    // note.
    const std::size_t perNote = static_cast<std::size_t>(std::max(1, spec.noteMs)) * RATE / 1000;
    // For 11025 samples the fade is min(2756, 441) = 441; for a 1 ms note (44 samples) it is 11.
    const std::size_t fade = std::min<std::size_t>(perNote / 4, RATE / 100); // up to 10 ms
    std::vector<float> out;
    out.reserve(perNote * spec.notes.size());
    for (const double hz : spec.notes) {
        for (std::size_t i = 0; i < perNote; ++i) {
            double env = 1;
            // The envelope rises linearly over the first `fade` samples and falls over the last
            // `fade`, so each note starts and ends at zero.
            if (fade > 0) env = std::min({1.0, double(i) / fade, double(perNote - 1 - i) / fade});
            // t restarts at zero for every note, so each note begins at phase zero.
            const double t = double(i) / RATE;
            out.push_back(static_cast<float>(spec.volume * env * std::sin(2 * kPi * hz * t)));
        }
    }
    return out;
}

std::vector<uint8_t> ToneEncoder::encode(const ToneSpec& spec, std::string& error) {
    const std::vector<float> pcm = samples(spec);
    // A spec with no notes gives no samples, and libvorbis is never started.
    if (pcm.empty()) {
        error = "no notes";
        return {};
    }
    Encoder e;
    // One channel at RATE, with variable bitrate at quality 0.1 on libvorbis's scale.
    if (vorbis_encode_init_vbr(&e.info, 1, RATE, 0.1f) != 0) {
        error = "the Vorbis encoder refused the settings";
        return {};
    }
    vorbis_comment_add_tag(&e.comment, "TITLE", spec.path.c_str());
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number keeps the files the same from build to build.
    ogg_stream_init(&e.stream, 0x51554C4C);
    e.analysis = true;

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    // Vorbis needs three header packets (identification, comments, codebooks) before any audio.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) appendPage(out, page);

    constexpr std::size_t kChunk = 4096;
    bool eos = false;
    std::size_t pos = 0;
    while (!eos) {
        const std::size_t n = std::min(kChunk, pcm.size() - pos);
        // Once every sample has been handed over, writing zero samples tells libvorbis that the
        // input has ended, so it emits the final blocks.
        if (n == 0) {
            vorbis_analysis_wrote(&e.dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            // Mono, so only channel 0 of the analysis buffer is filled.
            std::memcpy(buffer[0], pcm.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
            pos += n;
        }
        // Each complete block is analysed, and the bitrate manager may then release zero or more
        // packets for it.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                ogg_stream_packetin(&e.stream, &packet);
                // Page output stops at the page flagged end-of-stream; that flag also ends the
                // outer loop.
                while (!eos && ogg_stream_pageout(&e.stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // If no end-of-stream page came out after the end of input, the remaining packets are
        // forced onto final pages.
        if (n == 0 && !eos) {
            // Everything was handed over: whatever is left goes out as the last pages.
            while (ogg_stream_flush(&e.stream, &page) != 0) appendPage(out, page);
            eos = true;
        }
    }
    return out;
}

} // namespace demodata
