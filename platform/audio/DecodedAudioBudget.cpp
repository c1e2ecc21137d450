#include "platform/audio/DecodedAudioBudget.h"

#include "platform/audio/VorbisDecoder.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
constexpr std::int64_t kChunkFrames = 4096;

std::string megabytes(std::size_t bytes) { return std::to_string((bytes + (1u << 19)) >> 20) + " MB"; }
} // namespace

struct DecodedAudioBudget::Job {
    VorbisDecoder decoder;
    std::shared_ptr<PcmData> data;
    std::int64_t maxFrames = 0;
    bool opened = false;
};

DecodedAudioBudget& DecodedAudioBudget::instance() {
    static DecodedAudioBudget budget;
    return budget;
}

DecodedAudioBudget::DecodedAudioBudget() = default;
DecodedAudioBudget::~DecodedAudioBudget() = default;

bool DecodedAudioBudget::fitsInMemory(std::int64_t frames, int rate, int channels) {
    if (frames <= 0 || rate <= 0 || channels <= 0) return false;
    if (static_cast<double>(frames) > kLongestDecodedSeconds * rate) return false;
    return static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels) * sizeof(float) <=
           kLargestDecodedBytes;
}

std::size_t DecodedAudioBudget::bytesOf(const PcmData& data) { return data.samples.capacity() * sizeof(float); }

DecodedAudioBudget::Entry& DecodedAudioBudget::entryFor(const std::string& path) {
    std::error_code ec;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, ec);
    if (!ec) stamp.time = std::filesystem::last_write_time(path, ec);
    if (ec) stamp = {};
    Entry& entry = m_entries[path];
    if (entry.stamp == stamp) return entry;
    entry.stamp = stamp;
    if (entry.data) m_usedBytes -= bytesOf(*entry.data);
    entry.data.reset();
    entry.streamOnly = false;
    entry.refusedBytes = 0;
    // A decoding of the old file under way starts again on the new one.
    if (m_job && !m_queue.empty() && m_queue.front() == path) m_job.reset();
    return entry;
}

void DecodedAudioBudget::prepare(const std::string& path) {
    Entry& entry = entryFor(path);
    // Loading counts as a use: a scene's sounds are about to be played.
    entry.lastUse = ++m_clock;
    if (entry.data || entry.queued || entry.streamOnly || entry.refusedBytes) return;
    entry.queued = true;
    m_queue.push_back(path);
    spendShare();
}

std::shared_ptr<const PcmData> DecodedAudioBudget::acquire(const std::string& path) {
    Entry& entry = entryFor(path);
    entry.lastUse = ++m_clock;
    if (entry.data || entry.streamOnly || entry.queued) return entry.data;
    if (entry.refusedBytes) {
        if (m_budgetBytes - std::min(m_usedBytes, m_budgetBytes) + freeableBytes() < entry.refusedBytes) return nullptr;
        entry.refusedBytes = 0;
    }
    entry.queued = true;
    m_queue.push_back(path);
    spendShare();
    return entry.data;
}

void DecodedAudioBudget::nextTurn() {
    m_shareLeft = kFramesPerTurn;
    spendShare();
}

void DecodedAudioBudget::spendShare() {
    while (m_shareLeft > 0 && !m_queue.empty()) advanceFront(m_shareLeft);
}

bool DecodedAudioBudget::advanceFront(std::int64_t& frames) {
    const std::string path = m_queue.front();
    Entry& entry = m_entries[path];
    if (!m_job) {
        m_job = std::make_unique<Job>();
        if (m_job->decoder.open(path)) {
            auto& d = *m_job;
            d.opened = true;
            d.data = std::make_shared<PcmData>();
            d.data->rate = d.decoder.rate();
            d.data->channels = d.decoder.channels();
            // One frame past the longest kept, to tell a file that is longer than it said.
            d.maxFrames = std::min<std::int64_t>(std::llround(kLongestDecodedSeconds * d.data->rate),
                                                 static_cast<std::int64_t>(kLargestDecodedBytes / sizeof(float)) /
                                                     d.data->channels) +
                          1;
            if (d.decoder.totalFrames() > 0)
                d.data->samples.reserve(static_cast<std::size_t>(std::min(d.decoder.totalFrames(), d.maxFrames)) *
                                        static_cast<std::size_t>(d.data->channels));
        } else {
            traceOnce("unreadable", path, "Sound: cannot load " + path + ": " + m_job->decoder.error());
        }
    }
    Job& job = *m_job;
    bool finished = !job.opened;
    while (!finished && frames > 0) {
        PcmData& data = *job.data;
        const auto width = static_cast<std::size_t>(data.channels);
        const std::int64_t want = std::min({frames, kChunkFrames, job.maxFrames - data.frames()});
        const std::size_t at = data.samples.size();
        data.samples.resize(at + static_cast<std::size_t>(want) * width);
        const std::size_t got = job.decoder.read(data.samples.data() + at, static_cast<std::size_t>(want));
        data.samples.resize(at + got * width);
        // A read that gives nothing still costs a little, so a stuck file cannot hold the turn.
        frames -= std::max<std::int64_t>(static_cast<std::int64_t>(got), 1);
        finished = got == 0 || data.frames() >= job.maxFrames;
    }
    if (!finished) return false;

    auto done = std::move(m_job);
    m_queue.pop_front();
    entry.queued = false;
    if (!done->opened) {
        entry.streamOnly = true;
        return true;
    }
    auto data = std::move(done->data);
    const std::string& error = done->decoder.error();
    if (!error.empty())
        traceOnce("damaged", path,
                  "Sound: " + path + " is damaged (" + error + "); " +
                      (data->frames() > 0 ? "the part before the damage plays" : "it stays silent"));
    if (data->frames() >= done->maxFrames) {
        traceOnce("streamed", path, "Sound: " + path + " is longer than its header says; it plays from its file");
        entry.streamOnly = true;
    } else if (data->frames() == 0) {
        entry.streamOnly = true;
    } else {
        keep(path, entry, std::move(data));
    }
    return true;
}

void DecodedAudioBudget::keep(const std::string& path, Entry& entry, std::shared_ptr<PcmData> data) {
    data->samples.shrink_to_fit();
    const std::size_t bytes = bytesOf(*data);
    if (!makeRoom(bytes, path)) {
        entry.refusedBytes = bytes;
        traceOnce("refused", path,
                  "Sound: " + path + " does not fit in the " + megabytes(m_budgetBytes) +
                      " for decoded sounds beside those playing; it plays from its file");
        return;
    }
    if (!m_budgetTraced) {
        m_budgetTraced = true;
        flash::utils::trace("Sound: decoded sounds are kept within " + megabytes(m_budgetBytes) +
                            "; longer sounds play from their files");
    }
    entry.data = std::move(data);
    m_usedBytes += bytes;
}

std::size_t DecodedAudioBudget::freeableBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, entry] : m_entries)
        if (entry.data && entry.data.use_count() == 1) bytes += bytesOf(*entry.data);
    return bytes;
}

bool DecodedAudioBudget::makeRoom(std::size_t bytes, const std::string& keepPath) {
    if (bytes > m_budgetBytes) return false;
    if (m_usedBytes + bytes <= m_budgetBytes) return true;
    // Nothing is unloaded for a sound that would not fit even then.
    if (m_usedBytes - freeableBytes() + bytes > m_budgetBytes) return false;
    unloadIdleUntil(m_budgetBytes - bytes, keepPath);
    return m_usedBytes + bytes <= m_budgetBytes;
}

void DecodedAudioBudget::unloadIdleUntil(std::size_t used, const std::string& keepPath) {
    while (m_usedBytes > used) {
        Entry* oldest = nullptr;
        const std::string* oldestPath = nullptr;
        for (auto& [path, entry] : m_entries) {
            // A channel holding the samples keeps them: a playing sound is never unloaded.
            if (!entry.data || entry.data.use_count() > 1 || path == keepPath) continue;
            if (!oldest || entry.lastUse < oldest->lastUse) {
                oldest = &entry;
                oldestPath = &path;
            }
        }
        if (!oldest) return;
        m_usedBytes -= bytesOf(*oldest->data);
        oldest->data.reset();
        traceOnce("unloaded", *oldestPath,
                  "Sound: " + *oldestPath + " was unloaded to keep decoded sounds within " + megabytes(m_budgetBytes) +
                      "; it is decoded again when next played");
    }
}

bool DecodedAudioBudget::isResident(const std::string& path) const {
    const auto it = m_entries.find(path);
    return it != m_entries.end() && it->second.data != nullptr;
}

void DecodedAudioBudget::setBudgetBytes(std::size_t bytes) {
    m_budgetBytes = bytes;
    unloadIdleUntil(bytes, "");
}

void DecodedAudioBudget::traceOnce(const std::string& kind, const std::string& path, const std::string& message) {
    if (m_traced.insert(kind + '\n' + path).second) flash::utils::trace(message);
}

void DecodedAudioBudget::reset() {
    m_job.reset();
    m_queue.clear();
    m_entries.clear();
    m_budgetBytes = kDefaultBudgetBytes;
    m_usedBytes = 0;
    m_shareLeft = kFramesPerTurn;
    m_clock = 0;
    m_budgetTraced = false;
    m_traced.clear();
}

} // namespace platform::audio
