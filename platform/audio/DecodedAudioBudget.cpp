/*
 * Keeps whole decoded copies of sound files in memory within a byte budget, decoding them one at a
 * time on the AudioLoader thread. prepare and acquire find or create the entry for a path,
 * refreshing it when the file's size or write time changes, and queue a decode. startNext submits
 * the front of the queue. finish, run on the main thread by deliver, then keeps the samples, marks
 * the file to stream, or records that it did not fit. Room is made by unloading the least recently
 * used samples that no channel holds. Channels waiting on a file are handed the samples once they
 * are kept.
 */
#include "platform/audio/DecodedAudioBudget.h"

#include "platform/audio/AudioLoader.h"
#include "platform/audio/HandoverSource.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
// Rounds to the nearest mebibyte by adding half of one (1 << 19) before shifting by 20. So 1.5 MiB
// reads as 2 MB and 1.4 MiB as 1 MB.
std::string megabytes(std::size_t bytes) { return std::to_string((bytes + (1u << 19)) >> 20) + " MB"; }
} // namespace

// One file's decoding: filled by the loader's thread, read by the main thread once it is delivered.
struct DecodedAudioBudget::Job {
    std::string path;
    FileStamp stamp;
    // The reset count when the job started; finish ignores a job from before a reset.
    std::uint64_t generation = 0;
    std::shared_ptr<PcmData> data;
    // The frame limit passed to readAll. A result that reaches it marks the file as too long to
    // keep.
    std::int64_t maxFrames = 0;
    bool opened = false;
    std::string openError;
    std::string error;

    void run();
};

void DecodedAudioBudget::Job::run() {
    VorbisDecoder decoder;
    if (!decoder.open(path)) {
        openError = decoder.error();
        return;
    }
    opened = true;
    // One frame past the longest kept, to tell a file that is longer than it said.
    maxFrames =
        std::min<std::int64_t>(std::llround(kLongestDecodedSeconds * decoder.rate()),
                               static_cast<std::int64_t>(kLargestDecodedBytes / sizeof(float)) / decoder.channels()) +
        1;
    data = decoder.readAll(maxFrames);
    error = decoder.error();
}

DecodedAudioBudget& DecodedAudioBudget::instance() {
    static DecodedAudioBudget budget;
    return budget;
}

DecodedAudioBudget::DecodedAudioBudget() = default;
DecodedAudioBudget::~DecodedAudioBudget() = default;

bool DecodedAudioBudget::fitsInMemory(std::int64_t frames, int rate, int channels) {
    if (frames <= 0 || rate <= 0 || channels <= 0) return false;
    // The duration is compared in double and the byte count in 64 bits, so a large frame count
    // cannot overflow before the comparison.
    if (static_cast<double>(frames) > kLongestDecodedSeconds * rate) return false;
    return static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels) * sizeof(float) <=
           kLargestDecodedBytes;
}

// Capacity rather than size is what the vector occupies, so capacity is what counts against the
// budget.
std::size_t DecodedAudioBudget::bytesOf(const PcmData& data) { return data.samples.capacity() * sizeof(float); }

DecodedAudioBudget::FileStamp DecodedAudioBudget::stampOf(const std::string& path) {
    std::error_code ec;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, ec);
    if (!ec) stamp.time = std::filesystem::last_write_time(path, ec);
    // Any error leaves the default stamp. A new entry starts with the default stamp too, so
    // entryFor refreshes it only when the file has a real stamp.
    if (ec) stamp = {};
    return stamp;
}

DecodedAudioBudget::Entry& DecodedAudioBudget::entryFor(const std::string& path) {
    const FileStamp stamp = stampOf(path);
    Entry& entry = m_entries[path];
    if (entry.stamp == stamp) return entry;
    entry.stamp = stamp;
    // A changed file drops its samples and its stream-only or refused state, so it is judged
    // afresh. queued stays set, so no second decode is queued for it.
    if (entry.data) m_usedBytes -= bytesOf(*entry.data);
    entry.data.reset();
    entry.streamOnly = false;
    entry.refusedBytes = 0;
    // Channels of the old file play it on from there.
    entry.waiting.clear();
    // A decoding of the old file under way is done again on the new one when it comes back.
    return entry;
}

void DecodedAudioBudget::enqueue(const std::string& path, Entry& entry) {
    entry.queued = true;
    m_queue.push_back(path);
    startNext();
}

void DecodedAudioBudget::prepare(const std::string& path) {
    Entry& entry = entryFor(path);
    // Loading counts as a use: a scene's sounds are about to be played.
    entry.lastUse = ++m_clock;
    // Nothing happens when samples are kept, a decode is queued, or the file is known to stream or
    // not fit. prepare never retries a refusal; only acquire does.
    if (entry.data || entry.queued || entry.streamOnly || entry.refusedBytes) return;
    enqueue(path, entry);
}

std::shared_ptr<const PcmData> DecodedAudioBudget::acquire(const std::string& path) {
    Entry& entry = entryFor(path);
    entry.lastUse = ++m_clock;
    if (entry.data || entry.streamOnly || entry.queued) return entry.data;
    if (entry.refusedBytes) {
        // A refused file is queued again only when free room plus idle samples could now hold it.
        // min keeps the subtraction from wrapping when used bytes exceed a lowered budget. For
        // example, with budget 100, used 80, freeable 30 and refused 40, 20 + 30 = 50 is enough.
        if (m_budgetBytes - std::min(m_usedBytes, m_budgetBytes) + freeableBytes() < entry.refusedBytes) return nullptr;
        entry.refusedBytes = 0;
    }
    enqueue(path, entry);
    return nullptr;
}

void DecodedAudioBudget::startNext() {
    // At most one decode runs at a time. The job takes the front of the queue, and finish reads
    // the same front; that holds because only finish pops it, and reset clears it together with a
    // new generation.
    if (m_decoding || m_queue.empty()) return;
    m_decoding = true;
    auto job = std::make_shared<Job>();
    job->path = m_queue.front();
    job->stamp = m_entries[job->path].stamp;
    job->generation = m_generation;
    // Both callbacks hold the job, so its results stay alive from run on the loader thread until
    // finish on the main thread.
    AudioLoader::instance().submit([job] { job->run(); }, [job] { instance().finish(job); });
}

void DecodedAudioBudget::finish(const std::shared_ptr<Job>& job) {
    if (job->generation != m_generation) return;
    m_decoding = false;
    const std::string path = m_queue.front();
    Entry& entry = m_entries[path];
    // The path stays at the front, so startNext decodes it again with the new stamp.
    if (entry.stamp != job->stamp) {
        // The file changed while it was decoded: again, on the new file.
        startNext();
        return;
    }
    m_queue.pop_front();
    entry.queued = false;
    // Any path below that keeps nothing leaves the waiting channels on their files.
    auto waiting = std::move(entry.waiting);
    entry.waiting.clear();
    if (!job->opened) {
        traceOnce("unreadable", path, "Sound: cannot load " + path + ": " + job->openError);
        entry.streamOnly = true;
    } else {
        auto data = std::move(job->data);
        if (!job->error.empty())
            traceOnce("damaged", path,
                      "Sound: " + path + " is damaged (" + job->error + "); " +
                          (data->frames() > 0 ? "the part before the damage plays" : "it stays silent"));
        // Reaching maxFrames means the file goes on past the limit, so it streams rather than
        // being kept cut short.
        if (data->frames() >= job->maxFrames) {
            traceOnce("streamed", path, "Sound: " + path + " is longer than its header says; it plays from its file");
            entry.streamOnly = true;
        } else if (data->frames() == 0) {
            entry.streamOnly = true;
        } else {
            keep(path, entry, std::move(data));
            if (entry.data) {
                for (const auto& weak : waiting)
                    if (auto source = weak.lock()) source->handOver(entry.data);
            } else {
                // Refused for now: decoded again once there is room, for these channels too.
                entry.waiting = std::move(waiting);
            }
        }
    }
    // Each finished job starts the next, so the queue drains one file at a time.
    startNext();
}

void DecodedAudioBudget::keep(const std::string& path, Entry& entry, std::shared_ptr<PcmData> data) {
    // Shrinking first keeps the counted capacity close to the samples' size.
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
    // For example, with budget 100, used 90, a request of 30 and 25 freeable: 90 - 25 + 30 = 95
    // fits, so idle samples are unloaded until used is at most 70.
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
            // The least recently prepared or acquired entry goes first. Each pass scans all
            // entries and unloads one.
            if (!oldest || entry.lastUse < oldest->lastUse) {
                oldest = &entry;
                oldestPath = &path;
            }
        }
        // The loop stops short of the target when only held samples, or those of keepPath, remain.
        if (!oldest) return;
        m_usedBytes -= bytesOf(*oldest->data);
        oldest->data.reset();
        traceOnce("unloaded", *oldestPath,
                  "Sound: " + *oldestPath + " was unloaded to keep decoded sounds within " + megabytes(m_budgetBytes) +
                      "; it is decoded again when next played");
    }
}

void DecodedAudioBudget::handOverWhenResident(const std::string& path, const std::shared_ptr<HandoverSource>& source) {
    const auto it = m_entries.find(path);
    // Unknown and stream-only files never get samples, so nothing is registered for them.
    if (it == m_entries.end() || it->second.streamOnly) return;
    Entry& entry = it->second;
    if (entry.data) {
        source->handOver(entry.data);
        return;
    }
    // Only weak references are kept, so a waiting entry does not keep a finished channel alive.
    // Expired ones are pruned on each registration.
    std::erase_if(entry.waiting, [](const auto& weak) { return weak.expired(); });
    entry.waiting.push_back(source);
}

bool DecodedAudioBudget::isResident(const std::string& path) const {
    const auto it = m_entries.find(path);
    return it != m_entries.end() && it->second.data != nullptr;
}

void DecodedAudioBudget::setBudgetBytes(std::size_t bytes) {
    m_budgetBytes = bytes;
    // Lowering the budget unloads idle samples at once. Samples held by channels stay, so used
    // bytes may remain above the new budget.
    unloadIdleUntil(bytes, "");
}

void DecodedAudioBudget::traceOnce(const std::string& kind, const std::string& path, const std::string& message) {
    // The key joins kind and path, so each kind of message is traced once per file until reset.
    if (m_traced.insert(kind + '\n' + path).second) flash::utils::trace(message);
}

void DecodedAudioBudget::reset() {
    // Bumping the generation makes finish ignore a decode still running on the loader thread,
    // since its job carries the old generation. Clearing m_decoding lets a new decode start before
    // that one comes back.
    ++m_generation;
    m_decoding = false;
    m_queue.clear();
    m_entries.clear();
    m_budgetBytes = kDefaultBudgetBytes;
    m_usedBytes = 0;
    m_clock = 0;
    m_budgetTraced = false;
    m_traced.clear();
}

} // namespace platform::audio
