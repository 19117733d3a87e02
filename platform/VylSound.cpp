/*
 * Loads, shares and plays VylSound objects. Each constructed sound registers itself in one
 * process-wide container, and the destructor unloads it before it leaves that container.
 * createFromFile hands the container loadSound, so a newly made sound is filled through load. load
 * keys a sound by the hash of its path: a streamed sound keeps only a copy of the path, and any
 * other sound reads the whole file through loadFile. The channel helpers keep no list of their
 * own; each asks the audio manager for its channels, picks those of this sound, and acts on that
 * snapshot.
 */
#include "platform/VylSound.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/VylFileUtils.h"
#include "core/VylUtils.h"
#include "platform/VylAudioChannel.h"
#include "platform/VylAudioManager.h"
#include "platform/host/Audio.h"
#include "platform/host/AudioData.h"
#include "platform/host/Paths.h"

namespace {

// A null text gives null, which lets setName(nullptr) simply free the name; the strdup copy is
// released with std::free.
char* copyText(const char* text)
{
    return text ? strdup(text) : nullptr;
}

// Adapts the member load to the plain function pointer that the container's createFromFile takes.
int32_t loadSound(VylSound* sound, const char* path)
{
    return sound->load(path);
}

}  // namespace

VylSharedContainer<VylSound>& VylSound::container()
{
    // A function-local static is built on first use, so a sound constructed during another file's
    // static initialization still finds the container.
    static VylSharedContainer<VylSound> sounds;
    return sounds;
}

VylSound::VylSound()
{
    container().add(this);
}

VylSound::~VylSound()
{
    // Unload runs while the sound is still listed, and it stops every channel before the data they
    // play is released.
    unload();
    container().remove(this);
}

VylSound* VylSound::find(uint32_t hash, uint8_t shareMode)
{
    return container().find(hash, shareMode);
}

int32_t VylSound::getOrCreate(uint32_t hash, VylSound** out, uint8_t shareMode, uint8_t flags)
{
    return container().getOrCreate(hash, out, shareMode, flags);
}

int32_t VylSound::createFromFile(const char* path, VylSound** out, uint8_t shareMode, uint8_t flags)
{
    return container().createFromFile(path, out, shareMode, flags, &loadSound);
}

int32_t VylSound::createFromFile(const char* path, VylSound** out, uint8_t shareMode)
{
    return createFromFile(path, out, shareMode, FlagShareable);
}

int32_t VylSound::createFromFileDefault(const char* path, VylSound** out)
{
    return createFromFile(path, out, VylSharedContainer<VylSound>::ShareShareable, FlagShareable);
}

int32_t VylSound::getOrCreateShareable(uint32_t hash, VylSound** out)
{
    return getOrCreateShareable(hash, out, FlagShareable);
}

int32_t VylSound::getOrCreateShareable(uint32_t hash, VylSound** out, uint8_t flags)
{
    return getOrCreate(hash, out, VylSharedContainer<VylSound>::ShareShareable, flags);
}

void VylSound::printAll(FILE* out)
{
    std::fprintf(out, "----------------- sounds ----------------\n");
    VylSharedContainer<VylSound>& sounds = container();
    for (uint32_t i = 0; i < sounds.count(); ++i) {
        VylSound* sound = sounds.at(i);
        if (sound) {
            std::fprintf(out, "%d: %s\n", int(i), sound->description());
        } else {
            std::fprintf(out, "%d: ptr=NULL\n", int(i));
        }
    }
    std::fprintf(out, "----------------------------------------\n");
}

int32_t VylSound::load(const char* path)
{
    if (!path) {
        return -1;
    }
    uint32_t hash = VylUtils::hashString(path);
    // This is the same test as isPlayable, so loading the held path a second time returns 1
    // without reading the file again.
    bool holding = isStreamed() ? path_ != nullptr : (data_ && size_ > 0);
    if (holding) {
        if (hash_ == hash) {
            return 1;
        }
        unload();
    }
    int32_t result;
    if (isStreamed()) {
        std::free(path_);
        path_ = nullptr;
        // Only a streamed sound answers -2 for an empty path; an in-memory sound passes it to
        // loadFile, whose open fails with -1.
        if (path[0] == '\0') {
            result = -2;
        } else {
            path_ = copyText(path);
            result = path_ ? 1 : -1;
        }
    } else {
        // loadFile's 0 stays 0, so a file that was read answers 0 while a stored streamed path
        // answers 1.
        result = loadFile(path) < 0 ? -1 : 0;
    }
    // On failure the name is cleared and the hash is zeroed, so the failed sound carries no path
    // identity.
    if (result < 0) {
        setName(nullptr);
        hash_ = 0;
        return result;
    }
    setName(VylFileUtils::fileName(path).c_str());
    // The hash is recorded only on success, and the early return above compares against it on the
    // next load.
    hash_ = hash;
    return result;
}

int32_t VylSound::loadFile(const char* path)
{
    FILE* file = host::openFile(path, "rb");
    if (!file) {
        return -1;
    }
    struct stat info;
    // st_size must be positive and must fit in the 32-bit size_, so an empty file also fails with
    // -1.
    if (fstat(fileno(file), &info) != 0 || info.st_size <= 0 || uint64_t(info.st_size) > UINT32_MAX) {
        std::fclose(file);
        return -1;
    }
    uint32_t size = uint32_t(info.st_size);
    host::AudioData* data = host::AudioData::create(size);
    // A short read counts as failure, the same as a failed allocation.
    bool complete = data && std::fread(data->bytes(), 1, size, file) == size;
    std::fclose(file);
    // The old data is released even when the new read failed, so a failed loadFile leaves the
    // sound with no data and a size of 0.
    if (data_) {
        data_->release();
    }
    data_ = complete ? data : nullptr;
    size_ = complete ? size : 0;
    // A buffer that was allocated but not filled is released here, because it was never stored in
    // data_.
    if (data && !complete) {
        data->release();
    }
    return data_ ? 0 : -1;
}

int32_t VylSound::unload()
{
    if (VylAudioManager* manager = VylAudioManager::instance()) {
        manager->stopSound(this, 0);
    }
    if (data_) {
        data_->release();
        data_ = nullptr;
    }
    size_ = 0;
    // hash_ and flags_ survive unload; only the data, size, name and path are cleared.
    setName(nullptr);
    std::free(path_);
    path_ = nullptr;
    return 0;
}

void VylSound::setName(const char* text)
{
    // The copy is made before the old name is freed, so passing the current name_ back in still
    // works.
    char* copy = copyText(text);
    std::free(name_);
    name_ = copy;
}

void VylSound::setMusic(bool music)
{
    flags_ = music ? uint8_t(flags_ | FlagMusic) : uint8_t(flags_ & ~FlagMusic);
}

bool VylSound::isPlayable() const
{
    return isStreamed() ? path_ != nullptr : (data_ && size_ > 0);
}

host::AudioSource VylSound::source() const
{
    // Only one of the two members is set, chosen by the streamed flag.
    host::AudioSource source;
    if (isStreamed()) {
        source.path = path_;
    } else {
        source.data = data_;
    }
    return source;
}

bool VylSound::decodes() const
{
    return isPlayable() && host::canDecodeAudio(source());
}

VylAudioChannel* VylSound::play(bool loop, bool notifyAtEnd, float gain)
{
    VylAudioManager* manager = VylAudioManager::instance();
    if (!isPlayable() || !manager) {
        return nullptr;
    }
    // Music reuses its first channel, and then the loop, notifyAtEnd and gain arguments are
    // ignored.
    if (isMusic()) {
        if (VylAudioChannel* channel = findChannel()) {
            channel->playIfNotPlaying();
            return channel;
        }
    }
    // With nothrow, running out of memory returns null instead of throwing.
    VylAudioChannel* channel = new (std::nothrow) VylAudioChannel(this);
    if (!channel) {
        return nullptr;
    }
    if (manager->addChannel(channel) != 0) {
        // The channel could not join the manager, so the reference taken at creation is dropped
        // and null is returned.
        VylObject::releaseObject(channel);
        return nullptr;
    }
    // The settings are applied after the channel joins the manager and before it starts playing.
    channel->setLoop(loop);
    channel->setGain(gain);
    channel->setNotifyAtEnd(notifyAtEnd);
    channel->playIfNotPlaying();
    // This drops the creation reference and leaves the channel to the manager's list, which is why
    // the caller does not own the returned pointer.
    VylObject::releaseObject(channel);
    return channel;
}

VylAudioChannel* VylSound::play(float gain)
{
    return play(false, false, gain);
}

VylAudioChannel* VylSound::play()
{
    return play(false, false, 1.0f);
}

uint32_t VylSound::channels(VylPointerArray<VylAudioChannel>* out) const
{
    VylAudioManager* manager = VylAudioManager::instance();
    uint32_t found = 0;
    if (!manager || !out) {
        return 0;
    }
    const VylPointerArray<VylAudioChannel>& all = manager->channels();
    for (uint32_t i = 0; i < all.count(); ++i) {
        // Only successful appends are counted, so the answer is how many channels were added to
        // out.
        if (all[i]->sound() == this && out->append(all[i])) {
            ++found;
        }
    }
    return found;
}

VylAudioChannel* VylSound::findChannel() const
{
    VylPointerArray<VylAudioChannel> mine;
    channels(&mine);
    // This is the first channel of this sound in the manager's list order.
    return mine.at(0);
}

uint32_t VylSound::channelCount() const
{
    VylPointerArray<VylAudioChannel> mine;
    return channels(&mine);
}

uint32_t VylSound::countInState(int32_t state) const
{
    VylPointerArray<VylAudioChannel> mine;
    channels(&mine);
    uint32_t count = 0;
    for (uint32_t i = 0; i < mine.count(); ++i) {
        if (mine[i]->state() == state) {
            ++count;
        }
    }
    return count;
}

void VylSound::stopAll()
{
    if (VylAudioManager* manager = VylAudioManager::instance()) {
        manager->stopSound(this, 0);
    }
}

void VylSound::setVolumeAll(float gain)
{
    VylPointerArray<VylAudioChannel> mine;
    channels(&mine);
    for (uint32_t i = 0; i < mine.count(); ++i) {
        mine[i]->setGain(gain);
    }
}

void VylSound::setPriorityAll(int32_t priority)
{
    VylPointerArray<VylAudioChannel> mine;
    channels(&mine);
    for (uint32_t i = 0; i < mine.count(); ++i) {
        mine[i]->setPriority(priority);
    }
}

void VylSound::pauseAll()
{
    VylPointerArray<VylAudioChannel> mine;
    channels(&mine);
    for (uint32_t i = 0; i < mine.count(); ++i) {
        mine[i]->pause();
    }
}

void VylSound::restartAll()
{
    VylPointerArray<VylAudioChannel> mine;
    channels(&mine);
    for (uint32_t i = 0; i < mine.count(); ++i) {
        mine[i]->restart();
    }
}

int32_t VylSound::playbackPriority() const
{
    VylAudioManager* manager = VylAudioManager::instance();
    if (!manager) {
        return 0;
    }
    // The music flag decides which of the manager's two priorities applies.
    return isMusic() ? manager->musicPriority() : manager->effectsPriority();
}
