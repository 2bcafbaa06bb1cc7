/*
 * Reads pages ahead on one worker thread: ask() puts them in queue_, work() takes one at a time
 * into reading_ and leaves the outcome in ready_, and take() hands it over. mutex_ guards this
 * state, and changed_ wakes both the worker and those who wait for a page. claim() must have said
 * yes before take() is called, or take() may wait for a page that nobody reads.
 */
#include "stage/page_reader.h"

#include <algorithm>

namespace nolie {

PageReader::PageReader(Unpack unpack)
    : unpack_(std::move(unpack)), worker_([this](const std::stop_token& stop) { work(stop); }) {}

PageReader::~PageReader() {
    worker_.request_stop();
    worker_.join();
}

void PageReader::ask(const std::vector<int>& pages, Order order) {
    const std::scoped_lock lock(mutex_);
    std::vector<int> asked;
    for (const int page : pages) {
        const auto queued = std::ranges::find(queue_, page);
        // With 4 and 7 queued, asking for 7 and 9 soon gives 7, 9, 4; asking for them later gives
        // 4, 7, 9.
        if (order == Order::soon && queued != queue_.end())
            queue_.erase(queued);
        else if (queued != queue_.end())
            continue;
        if (page != reading_ && !ready_.contains(page)) asked.push_back(page);
    }
    queue_.insert(order == Order::soon ? queue_.begin() : queue_.end(), asked.begin(), asked.end());
    changed_.notify_all();
}

bool PageReader::claim(int page) {
    const std::scoped_lock lock(mutex_);
    if (const auto queued = std::ranges::find(queue_, page); queued != queue_.end()) queue_.erase(queued);
    if (page != reading_ && !ready_.contains(page)) return false;
    // The mark keeps the page through keepOnly(), setRoom() and a full room until take() has
    // fetched it.
    claimed_.insert(page);
    return true;
}

Image PageReader::take(int page) {
    std::unique_lock lock(mutex_);
    // A claimed page is kept whatever the room, so this comes.
    changed_.wait(lock, [&] { return ready_.contains(page); });
    Ready ready = std::move(ready_.extract(page).mapped());
    claimed_.erase(page);
    readyBytes_ -= ready.image.pixels.size();
    changed_.notify_all();
    if (ready.error) std::rethrow_exception(ready.error);
    return std::move(ready.image);
}

std::optional<int> PageReader::firstReady() const {
    const std::scoped_lock lock(mutex_);
    std::optional<int> first;
    long readAt = 0;
    for (const auto& [page, ready] : ready_) {
        if (claimed_.contains(page) || ready.error || (first && ready.readAt >= readAt)) continue;
        first = page;
        readAt = ready.readAt;
    }
    return first;
}

void PageReader::keepOnly(const std::vector<bool>& pages) {
    const auto marked = [&](int page) { return page < std::ssize(pages) && pages[page]; };
    const std::scoped_lock lock(mutex_);
    std::erase_if(queue_, [&](int page) { return !marked(page); });
    // Unpacking is not broken off; work() is told to discard the result instead. Marking the page
    // in a later call takes that back.
    dropReading_ = reading_ >= 0 && !marked(reading_);
    for (auto each = ready_.begin(); each != ready_.end();) {
        if (marked(each->first) || claimed_.contains(each->first)) {
            ++each;
            continue;
        }
        readyBytes_ -= each->second.image.pixels.size();
        each = ready_.erase(each);
    }
    changed_.notify_all();
}

void PageReader::setRoom(std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    room_ = bytes;
    // Uploads that were not read ahead take room too: the pages read last, and so wanted least, go.
    while (readyBytes_ > room_) {
        // Claimed pages rank as 0 and the others from 1 up, so a claimed one comes out on top only
        // when nothing else is left to drop.
        const auto last = std::ranges::max_element(ready_, {}, [this](const auto& each) {
            return claimed_.contains(each.first) ? 0 : each.second.readAt;
        });
        if (last == ready_.end() || claimed_.contains(last->first)) break;
        readyBytes_ -= last->second.image.pixels.size();
        ready_.erase(last);
    }
    changed_.notify_all();
}

std::size_t PageReader::readyBytes() const {
    const std::scoped_lock lock(mutex_);
    return readyBytes_;
}

bool PageReader::waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Pages queued with no room left count as idle, since the worker will not start on them.
    return changed_.wait_for(lock, limit, [this] { return reading_ < 0 && !mayRead(); });
}

void PageReader::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return mayRead(); })) {
        reading_ = queue_.front();
        queue_.pop_front();
        dropReading_ = false;
        // unpack_ runs unlocked so that other threads need not wait for it. reading_ can still be
        // read there, as only this thread writes it.
        lock.unlock();
        Ready ready;
        try {
            ready.image = unpack_(reading_);
        } catch (...) {
            ready.error = std::current_exception();
        }
        lock.lock();
        const std::size_t bytes = ready.image.pixels.size();
        // The size is known only now: with room for 100 bytes and 60 ready, a page of 50 is let go
        // unless it is claimed.
        const bool fits = readyBytes_ + bytes <= room_ && !dropReading_;
        if (claimed_.contains(reading_) || fits) {
            readyBytes_ += bytes;
            ready.readAt = ++pagesRead_;
            ready_.emplace(reading_, std::move(ready));
        }
        reading_ = -1;
        changed_.notify_all();
    }
}

}  // namespace nolie
