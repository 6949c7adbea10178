/*
 * Turns a JSON file of named clips into flat lists of layers. ReadFile opens the file and gives
 * each clip to a Reader of its own, which checks the keys, expands music or a voice and then plain
 * layers into recipe_.layers, reads the effects, sorts the layers by start and settles the length.
 * Those steps share recipe_ and the running seed_, so their order decides which seed a layer gets.
 * A bad value throws a Fault that ends its clip, and ReadFile turns it into one refusal with a
 * line number while the other clips go on.
 */
#include "engine/synth/RecipeReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/data/JsonShape.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneFile.h"

namespace engine::synth {

namespace {

// Carries the offending value besides the message, so that ReadFile can look up its line.
struct Fault : std::runtime_error {
    Fault(const JsonValue& at, const std::string& field, const std::string& what)
        : std::runtime_error(what), at(&at), field(field) {}
    // Points into the parsed document, so it is good only while ReadFile holds the SceneFile.
    const JsonValue* at;
    std::string field;
};

using Keys = std::initializer_list<std::string_view>;

// Reads one recipe; `field` is the path of the value in hand, for messages.
class Reader {
public:
    Reader(const JsonValue& clip, std::string name) : clip_(clip) { recipe_.name = std::move(name); }
    ClipRecipe Read();

private:
    static void Allow(const JsonValue& object, const std::string& field, Keys keys) {
        // The type is checked first, so callers may use Find on the object afterwards.
        if (!object.IsObject()) throw Fault(object, field, "expected an object, not " + JsonShape::Describe(object));
        if (const JsonMember* key = JsonShape::UnknownKey(object, keys))
            throw Fault(key->value, field.empty() ? std::string(key->key) : field + "." + std::string(key->key), "unknown key");
    }
    static float Number(const JsonValue& v, const std::string& field, float lo, float hi) {
        if (!v.IsNumber()) throw Fault(v, field, "expected a number, not " + JsonShape::Describe(v));
        double d = v.Double();
        // The finite test is needed on its own: NaN compares false with both limits and would pass
        // them.
        if (!std::isfinite(d) || d < lo || d > hi)
            throw Fault(v, field, "expected a number from " + Text(lo) + " to " + Text(hi) + ", not " + JsonShape::Dump(v));
        return static_cast<float>(d);
    }
    static float Number(const JsonValue& object, std::string_view key, const std::string& field, float lo, float hi, float fallback) {
        const JsonValue* v = object.Find(key);
        // A missing key gives the fallback as it is, with no range check; a key that is present
        // must hold a number in range.
        return v ? Number(*v, Join(field, key), lo, hi) : fallback;
    }
    static std::string Join(const std::string& field, std::string_view key) {
        return field.empty() ? std::string(key) : field + "." + std::string(key);
    }
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        // to_string writes six decimals, and the point stops the trimming: "22050.000000" becomes
        // "22050." and then "22050", while "0.500000" becomes "0.5".
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static Curve ReadCurve(const JsonValue& v, const std::string& field, float lo, float hi);
    static Curve ReadEnvelope(const JsonValue& v, const std::string& field);
    static std::vector<Filter> ReadFilters(const JsonValue& v, const std::string& field);
    static Layer ReadLayer(const JsonValue& v, const std::string& field, Keys extra = {});
    static float ReadPitch(const JsonValue& v, const std::string& field);
    void ReadLayers(const JsonValue& list, const std::string& field);
    void ReadMusic();
    void ReadVoice();
    void ReadEffects();

    const JsonValue& clip_;
    ClipRecipe recipe_;
    uint32_t seed_ = 1;
};

Curve Reader::ReadCurve(const JsonValue& v, const std::string& field, float lo, float hi) {
    // A plain number becomes a single point, which LayerVoice takes, for an envelope, as lasting
    // to the clip's end. Either way the curve has at least one point, as Curve::At needs.
    if (v.IsNumber()) return Curve::Constant(Number(v, field, lo, hi));
    if (!v.IsList() || v.size() == 0)
        throw Fault(v, field, "expected a number or a list of [seconds, value] points, not " + JsonShape::Describe(v));
    Curve c;
    c.points.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        const JsonValue& p = v[i];
        std::string at = field + "[" + std::to_string(i) + "]";
        if (!p.IsList() || p.size() != 2) throw Fault(p, at, "expected a point [seconds, value], not " + JsonShape::Describe(p));
        float t = Number(p[0], at, 0, 3600), value = Number(p[1], at, lo, hi);
        // Equal times pass here, as a way to write a jump, and are dealt with below.
        if (!c.points.empty() && t < c.points.back().first) throw Fault(p, at, "points must come in time order");
        c.points.emplace_back(t, value);
    }
    // Equal times would divide by zero between them; the later point wins at once.
    for (size_t i = 1; i < c.points.size(); ++i)
        if (c.points[i].first <= c.points[i - 1].first) c.points[i].first = c.points[i - 1].first + 1e-6f;
    return c;
}

// A curve, or {"attack": s, "decay": s}: a rise, then a fall of 60 dB that sounds natural.
Curve Reader::ReadEnvelope(const JsonValue& v, const std::string& field) {
    // Anything but an object goes to ReadCurve, which also reports wrong types.
    if (!v.IsObject()) return ReadCurve(v, field, 0, 16);
    Allow(v, field, {"attack", "decay", "peak"});
    float attack = Number(v, "attack", field, 0, 600, 0.002f);
    float decay = Number(v, "decay", field, 0.001f, 600, 0.2f);
    float peak = Number(v, "peak", field, 0, 16, 1);
    Curve c;
    // With an attack of 0 both points sit at time 0: the first sample is silent and the fall from
    // the peak starts right after it.
    c.points = {{0.0f, 0.0f}, {attack, peak}};
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        float x = static_cast<float>(i) / kSteps;
        // Straight pieces stand in for the exponential: halfway through the decay the level is
        // 0.032 of the peak. The last point is exactly 0 instead of 0.001, so the layer ends
        // without a step.
        c.points.emplace_back(attack + decay * x, i == kSteps ? 0.0f : peak * std::pow(0.001f, x));
    }
    return c;
}

std::vector<Filter> Reader::ReadFilters(const JsonValue& v, const std::string& field) {
    std::vector<Filter> filters;
    // Reads one filter; a single object and a list share it, and list order is the order in which
    // the sound passes through.
    auto one = [&](const JsonValue& f, const std::string& at) {
        Allow(f, at, {"type", "cutoff", "q", "vowel"});
        Filter out;
        const JsonValue* type = f.Find("type");
        static const std::map<std::string_view, FilterType> kTypes = {{"lowpass", FilterType::LowPass},
            {"highpass", FilterType::HighPass}, {"bandpass", FilterType::BandPass}, {"formant", FilterType::Formant}};
        // A filter must name its type, and this test is what lets at() below succeed.
        if (!type || !type->IsText() || !kTypes.contains(type->Text()))
            throw Fault(type ? *type : f, Join(at, "type"), "expected \"lowpass\", \"highpass\", \"bandpass\" or \"formant\"");
        out.type = kTypes.at(type->Text());
        if (const JsonValue* c = f.Find("cutoff")) out.cutoff = ReadCurve(*c, Join(at, "cutoff"), 10, 22050);
        // Formants default to a much narrower band, as each of their three filters has to pick out
        // one resonance.
        out.q = Number(f, "q", at, 0.1f, 40, out.type == FilterType::Formant ? 8 : 0.707f);
        if (const JsonValue* vowel = f.Find("vowel")) {
            // The size is tested before the first character is read, so empty text is refused too.
            if (!vowel->IsText() || vowel->Text().size() != 1 || std::string_view("aeiou").find(vowel->Text()[0]) == std::string_view::npos)
                throw Fault(*vowel, Join(at, "vowel"), "expected one of \"a\", \"e\", \"i\", \"o\", \"u\"");
            out.vowel = vowel->Text()[0];
        }
        filters.push_back(out);
    };
    if (v.IsList())
        for (size_t i = 0; i < v.size(); ++i) one(v[i], field + "[" + std::to_string(i) + "]");
    else
        one(v, field);
    return filters;
}

Layer Reader::ReadLayer(const JsonValue& v, const std::string& field, Keys extra) {
    // Callers with keys of their own pass them in extra. The repeat key is let through here but
    // read by ReadLayers, and the seed is left for the caller to set.
    std::vector<std::string_view> keys = {"wave", "freq", "env", "at", "gain", "unison", "detune", "vibrato", "tremolo", "filter", "repeat"};
    keys.insert(keys.end(), extra.begin(), extra.end());
    if (!v.IsObject()) throw Fault(v, field, "expected an object, not " + JsonShape::Describe(v));
    for (const JsonMember& m : v.Members())
        if (std::find(keys.begin(), keys.end(), m.key) == keys.end()) throw Fault(m.value, Join(field, m.key), "unknown key");
    Layer l;
    static const std::map<std::string_view, Wave> kWaves = {{"sine", Wave::Sine}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw}, {"square", Wave::Square}, {"white", Wave::White}, {"pink", Wave::Pink},
        {"brown", Wave::Brown}, {"crackle", Wave::Crackle}};
    if (const JsonValue* w = v.Find("wave")) {
        if (!w->IsText() || !kWaves.contains(w->Text()))
            throw Fault(*w, Join(field, "wave"), "expected sine, triangle, saw, square, white, pink, brown or crackle");
        l.wave = kWaves.at(w->Text());
    }
    if (const JsonValue* f = v.Find("freq")) l.freq = ReadCurve(*f, Join(field, "freq"), 0, 20000);
    if (const JsonValue* e = v.Find("env")) l.env = ReadEnvelope(*e, Join(field, "env"));
    l.start = Number(v, "at", field, 0, 3600, 0);
    l.gain = Number(v, "gain", field, 0, 16, 1);
    // The cast drops the fraction: 2.7 gives two voices.
    l.unison = static_cast<int>(Number(v, "unison", field, 1, 8, 1));
    l.detune = Number(v, "detune", field, 0, 1200, 0);
    // A block without a depth gets depth 0, which LayerVoice takes as no wobble.
    auto wobble = [&](std::string_view key, float& rate, float& depth, float maxDepth) {
        const JsonValue* w = v.Find(key);
        if (!w) return;
        std::string at = Join(field, key);
        Allow(*w, at, {"rate", "depth"});
        rate = Number(*w, "rate", at, 0, 200, 5);
        depth = Number(*w, "depth", at, 0, maxDepth, 0);
    };
    wobble("vibrato", l.vibratoRate, l.vibratoDepth, 24);
    wobble("tremolo", l.tremoloRate, l.tremoloDepth, 1);
    if (const JsonValue* f = v.Find("filter")) l.filters = ReadFilters(*f, Join(field, "filter"));
    return l;
}

// A note as a name ("A2", "C#4", "Eb3") or a MIDI number.
float Reader::ReadPitch(const JsonValue& v, const std::string& field) {
    // Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220; fractions are allowed and
    // land between keys.
    if (v.IsNumber()) return 440.0f * std::exp2((Number(v, field, 0, 127) - 69) / 12);
    std::string_view s = v.IsText() ? v.Text() : "";
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (s.size() >= 2 && s[0] >= 'A' && s[0] <= 'G') {
        // Semitones above C. "C#4" gives 0 + 1 and octave 4, so MIDI note 61, eight below 69:
        // about 277 Hz.
        int semitone = kSteps[s[0] - 'A'];
        size_t i = 1;
        // The size test above makes s[1] exist. The flat is a small b, so "Bb3" reads as the note
        // B lowered by one.
        if (s[i] == '#') ++semitone, ++i;
        else if (s[i] == 'b') --semitone, ++i;
        bool minus = i < s.size() && s[i] == '-';
        if (minus) ++i;
        // Exactly one digit must be left, so "A#" without an octave, "A10" and trailing text fall
        // through to the fault.
        if (i + 1 == s.size() && s[i] >= '0' && s[i] <= '8') {
            int octave = (s[i] - '0') * (minus ? -1 : 1);
            return 440.0f * std::exp2((12 * (octave + 1) + semitone - 69) / 12.0f);
        }
    }
    throw Fault(v, field, "expected a note such as \"A2\", \"C#4\" or a MIDI number, not " + JsonShape::Describe(v));
}

void Reader::ReadLayers(const JsonValue& list, const std::string& field) {
    if (!list.IsList()) throw Fault(list, field, "expected a list of layers");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = field + "[" + std::to_string(i) + "]";
        Layer l = ReadLayer(list[i], at);
        const JsonValue* repeat = list[i].Find("repeat");
        if (!repeat) {
            // Each layer takes the next seed, so two noise layers do not play the same noise;
            // adding a layer shifts the seeds of those read after it.
            l.seed = seed_++;
            recipe_.layers.push_back(l);
            continue;
        }
        // Copies of the layer at a steady beat, each a little off in time, level and pitch.
        std::string rat = at + ".repeat";
        Allow(*repeat, rat, {"count", "every", "jitter", "gainJitter", "pitchJitter"});
        int count = static_cast<int>(Number(*repeat, "count", rat, 1, 4096, 1));
        float every = Number(*repeat, "every", rat, 0, 600, 0.5f);
        float jitter = Number(*repeat, "jitter", rat, 0, 60, 0);
        float gainJitter = Number(*repeat, "gainJitter", rat, 0, 1, 0);
        float pitchJitter = Number(*repeat, "pitchJitter", rat, 0, 24, 0);
        // A generator apart from the voices' own, started from the seed of the first copy, so a
        // recipe repeats the same way at each load.
        uint32_t s = 0x2545F491u ^ (seed_ * 747796405u);
        auto random = [&s] {
            s ^= s << 13, s ^= s >> 17, s ^= s << 5;
            return static_cast<float>(s) / 4294967296.0f;
        };
        for (int k = 0; k < count; ++k) {
            Layer copy = l;
            copy.seed = seed_++;
            // Jitter only delays: with at 1, every 0.5 and jitter 0.1, the copy with k = 3 starts
            // between 2.5 and 2.6 s. Each copy draws three numbers in the order time, level,
            // pitch, even where a jitter is 0, so setting one does not change what the others
            // draw.
            copy.start = std::max(0.0f, l.start + k * every + jitter * random());
            copy.gain = l.gain * (1 - gainJitter * random());
            // Centred, unlike the other two: a pitchJitter of 2 moves the copy by at most one
            // semitone up or down.
            float ratio = std::exp2(pitchJitter * (random() - 0.5f) / 12);
            for (auto& p : copy.freq.points) p.second *= ratio;
            recipe_.layers.push_back(copy);
        }
    }
}

void Reader::ReadMusic() {
    float tempo = Number(clip_, "tempo", "", 10, 400, 60);
    const JsonValue* beats = clip_.Find("beats");
    if (!beats) throw Fault(clip_, "beats", "music needs its length in \"beats\"");
    // Beats to seconds: 8 beats at tempo 120 last 4 s, or 176400 samples. Read keeps this count
    // unless the clip gives a length of its own.
    float length = Number(*beats, "beats", 1, 100000) * 60 / tempo;
    recipe_.samples = static_cast<int64_t>(std::llround(length * kSampleRate));
    // A layer to copy for every note, plus what is needed to build the note's envelope and pitch.
    struct Instrument {
        Layer layer;
        float attack, release, ratio, decay, sustain;
    };
    // The transparent comparison lets the tracks look names up by string_view without making a
    // string.
    std::map<std::string, Instrument, std::less<>> instruments;
    const JsonValue* list = clip_.Find("instruments");
    if (!list || !list->IsObject()) throw Fault(list ? *list : clip_, "instruments", "music needs an object of named instruments");
    for (const JsonMember& m : list->Members()) {
        std::string at = "instruments." + std::string(m.key);
        Instrument inst{ReadLayer(m.value, at, {"attack", "release", "ratio", "decay", "sustain"}), 0, 0, 1, 0, 0.8f};
        // An instrument's freq bends the note: a multiplier over the note's time.
        if (!m.value.Find("freq")) inst.layer.freq = Curve::Constant(1);
        inst.attack = Number(m.value, "attack", at, 0, 60, 0.01f);
        inst.release = Number(m.value, "release", at, 0, 60, 0.3f);
        inst.ratio = Number(m.value, "ratio", at, 0.01f, 16, 1);
        inst.decay = Number(m.value, "decay", at, 0, 60, 0);
        inst.sustain = Number(m.value, "sustain", at, 0, 1, 0.8f);
        inst.layer.env.points.clear();  // every note makes its own, so copies need not carry one
        instruments.emplace(std::string(m.key), std::move(inst));
    }
    const JsonValue* tracks = clip_.Find("tracks");
    if (!tracks || !tracks->IsList()) throw Fault(tracks ? *tracks : clip_, "tracks", "music needs a list of tracks");
    for (size_t t = 0; t < tracks->size(); ++t) {
        const JsonValue& track = (*tracks)[t];
        std::string at = "tracks[" + std::to_string(t) + "]";
        Allow(track, at, {"instrument", "notes", "every", "from", "until", "gain"});
        const JsonValue* name = track.Find("instrument");
        if (!name || !name->IsText() || !instruments.contains(name->Text()))
            throw Fault(name ? *name : track, at + ".instrument", "expected the name of one of the clip's instruments");
        const Instrument& inst = instruments.find(name->Text())->second;
        // Back to beats: by default a track runs to the clip's end.
        float total = length * tempo / 60;
        float every = Number(track, "every", at, 0, 100000, 0);
        float from = Number(track, "from", at, 0, 100000, 0);
        float until = Number(track, "until", at, 0, 100000, total);
        float trackGain = Number(track, "gain", at, 0, 16, 1);
        const JsonValue* notes = track.Find("notes");
        if (!notes || !notes->IsList()) throw Fault(notes ? *notes : track, at + ".notes", "expected a list of [beat, pitch, beats] notes");
        // Each note is read once, on the first pass, in the order a fault must be found; a note
        // that pass skips comes later still on every pass after it, so it is never played.
        struct Note {
            float beat = 0;
            bool read = false;  // the rest below was read
            float held = 0, velocity = 1;
            std::vector<float> hz;
        };
        std::vector<Note> parsed(notes->size());
        bool first = true;
        // Each pass plays the pattern again, moved on by every beats: from 0 until 16 with every 4
        // gives passes at 0, 4, 8 and 12.
        for (float offset = from; offset < until; offset += every) {
            for (size_t n = 0; n < notes->size(); ++n) {
                Note& pn = parsed[n];
                if (first) {
                    const JsonValue& note = (*notes)[n];
                    std::string nat = at + ".notes[" + std::to_string(n) + "]";
                    if (!note.IsList() || note.size() < 3 || note.size() > 4)
                        throw Fault(note, nat, "expected [beat, pitch or [pitches], beats] or [beat, pitch, beats, velocity]");
                    pn.beat = Number(note[0], nat, 0, 100000);
                    if (offset + pn.beat < until) {
                        // Held time in seconds, as the envelope needs: 2 beats at tempo 120 are 1
                        // s.
                        pn.held = Number(note[2], nat, 0.01f, 100000) * 60 / tempo;
                        pn.velocity = note.size() == 4 ? Number(note[3], nat, 0, 4) : 1;
                        // A chord becomes one layer per pitch, sharing start, length and velocity.
                        if (note[1].IsList())
                            for (const JsonValue& p : note[1].Elements()) pn.hz.push_back(ReadPitch(p, nat) * inst.ratio);
                        else
                            pn.hz.push_back(ReadPitch(note[1], nat) * inst.ratio);
                        pn.read = true;
                    }
                }
                float beat = offset + pn.beat;
                if (beat >= until || !pn.read) continue;
                const float held = pn.held;
                for (const float hz : pn.hz) {
                    Layer& l = recipe_.layers.emplace_back(inst.layer);
                    // The instrument's freq is a multiplier, so the copied points become hertz
                    // here.
                    for (auto& point : l.freq.points) point.second *= hz;
                    l.start = beat * 60 / tempo;
                    l.gain = inst.layer.gain * pn.velocity * trackGain;
                    // Rise, fall to the sustain level over `decay` (a struck or plucked note), hold, release.
                    float a = std::min(inst.attack, held), end = std::max(held, a + 1e-4f);
                    // A decay longer than the note is cut to the time left after the attack.
                    float d = inst.decay > 0 ? std::min(inst.decay, end - a) : 0;
                    // The level reached when the decay is cut short, so the release starts from
                    // there without a jump: sustain 0.5 and decay 1 s with 0.5 s left give 0.75.
                    // Without a decay, the level slides from 1 to the sustain level over the whole
                    // hold.
                    float s = inst.decay > 0 ? 1 + (inst.sustain - 1) * d / inst.decay : inst.sustain;
                    l.env.points.clear();
                    l.env.points.reserve(4);
                    l.env.points.emplace_back(0.0f, 0.0f);
                    l.env.points.emplace_back(a, 1.0f);
                    if (d > 0) l.env.points.emplace_back(a + d, s);
                    // The small offsets keep the times rising even when the decay runs right up to
                    // the note's end or the release is 0.
                    l.env.points.emplace_back(end + 2e-4f, s);
                    l.env.points.emplace_back(end + 3e-4f + inst.release, 0.0f);
                    l.seed = seed_++;
                }
            }
            first = false;
            // Without a step the offset would stay put and the loop would not end, so such a track
            // plays once.
            if (every <= 0) break;
        }
    }
}

// A line of syllables ("ho ld o n"): each a breath of its consonant and a voiced vowel through
// three formants, the pitch falling a little across the line as a tired voice does.
void Reader::ReadVoice() {
    const JsonValue* text = clip_.Find("syllables");
    if (!text || !text->IsText() || text->Text().empty()) throw Fault(text ? *text : clip_, "syllables", "a voice needs its \"syllables\" as text");
    float pitch = Number(clip_, "pitch", "", 40, 600, 110);
    float rate = Number(clip_, "rate", "", 0.5f, 12, 4);
    float breath = Number(clip_, "breath", "", 0, 1, 0.3f);
    float fall = Number(clip_, "fall", "", -24, 24, 3);
    float start = Number(clip_, "at", "", 0, 60, 0.05f);
    std::string_view s = text->Text();
    std::vector<std::string_view> syllables;
    // Splits at spaces; a run of several spaces gives no empty syllables.
    for (size_t i = 0; i < s.size();) {
        size_t j = s.find(' ', i);
        if (j == std::string_view::npos) j = s.size();
        if (j > i) syllables.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    float step = 1 / rate, line = step * syllables.size();
    for (size_t k = 0; k < syllables.size(); ++k) {
        std::string_view syl = syllables[k];
        float at = start + k * step;
        char vowel = 'a';
        bool consonant = false;
        for (char c : syl) {
            // The last vowel wins, and a syllable without one, such as "ld", is voiced on "a"; any
            // other character counts as a consonant.
            if (std::string_view("aeiou").find(c) != std::string_view::npos) vowel = c;
            else consonant = true;
        }
        // The fall is shared out by position: with four syllables and a fall of 3 they start 0,
        // 0.75, 1.5 and 2.25 semitones down. Within a syllable the pitch drops one semitone more.
        float p0 = pitch * std::exp2(-fall * (at - start) / line / 12), p1 = p0 * std::exp2(-1.0f / 12);
        if (consonant) {
            Layer hiss;
            hiss.wave = Wave::White;
            hiss.start = at;
            hiss.gain = 0.25f;
            hiss.env.points = {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.07f, 0.0f}};
            hiss.filters = {Filter{FilterType::BandPass, Curve::Constant(3500), 1.2f, 'a'}};
            hiss.seed = seed_++;
            recipe_.layers.push_back(hiss);
        }
        Layer voiced;
        voiced.wave = Wave::Saw;
        // After a consonant the vowel comes in 40 ms late, while the 70 ms hiss is still fading.
        voiced.start = at + (consonant ? 0.04f : 0);
        voiced.freq.points = {{0.0f, p0}, {step, p1}};
        voiced.vibratoRate = 5.5f, voiced.vibratoDepth = 0.15f;
        voiced.gain = 1 - breath;
        // The last point lies past the step, so a syllable runs a little into the next. The points
        // stay in time order because rate is at most 12: 0.7 of a step is then 0.058 s, still
        // after the 0.04 s rise.
        voiced.env.points = {{0.0f, 0.0f}, {0.04f, 1.0f}, {step * 0.7f, 0.8f}, {step * 1.05f, 0.0f}};
        // LayerVoice tunes a formant by its vowel, so the cutoff given here has no effect.
        voiced.filters = {Filter{FilterType::Formant, Curve::Constant(1000), 9, vowel}};
        voiced.seed = seed_++;
        recipe_.layers.push_back(voiced);
        // Same timing, envelope and vowel over white noise, which takes no notice of freq. A
        // breath of 0.3 gives the voiced layer a gain of 0.7 and this one 0.15.
        Layer air = voiced;
        air.wave = Wave::White;
        air.gain = breath * 0.5f;
        air.seed = seed_++;
        recipe_.layers.push_back(air);
    }
}

void Reader::ReadEffects() {
    Effects& fx = recipe_.effects;
    fx.drive = Number(clip_, "drive", "", 0, 50, 0);
    // Naming the block turns the echo on, at a mix of 0.3 unless given; without it the mix stays
    // 0, which ClipStream takes as off. Reverb works the same way.
    if (const JsonValue* e = clip_.Find("echo")) {
        Allow(*e, "echo", {"delay", "feedback", "mix"});
        fx.echoDelay = Number(*e, "delay", "echo", 0.001f, 4, 0.3f);
        // Held below 1, so the repeats die away instead of building up.
        fx.echoFeedback = Number(*e, "feedback", "echo", 0, 0.95f, 0.3f);
        fx.echoMix = Number(*e, "mix", "echo", 0, 1, 0.3f);
    }
    if (const JsonValue* r = clip_.Find("reverb")) {
        Allow(*r, "reverb", {"mix", "decay", "damp"});
        fx.reverbMix = Number(*r, "mix", "reverb", 0, 1, 0.3f);
        fx.reverbDecay = Number(*r, "decay", "reverb", 0.05f, 30, 1.5f);
        fx.reverbDamp = Number(*r, "damp", "reverb", 0, 0.95f, 0.4f);
    }
}

ClipRecipe Reader::Read() {
    // One list for the three kinds: a key of another kind, such as tempo in a sound, is accepted
    // but not read.
    Allow(clip_, "", {"kind", "length", "seed", "gain", "music", "layers", "drive", "echo", "reverb", "tempo", "beats",
                      "instruments", "tracks", "syllables", "pitch", "rate", "breath", "fall", "at"});
    static const std::map<std::string_view, RecipeKind> kKinds = {
        {"sound", RecipeKind::Sound}, {"music", RecipeKind::Music}, {"voice", RecipeKind::Voice}};
    if (const JsonValue* k = clip_.Find("kind")) {
        if (!k->IsText() || !kKinds.contains(k->Text())) throw Fault(*k, "kind", "expected \"sound\", \"music\" or \"voice\"");
        recipe_.kind = kKinds.at(k->Text());
    }
    // Set before any layer is made, as layers take their seeds from it. Neighbouring clip seeds
    // lie 7919 apart, 7920 for 1 and 15839 for 2, so their layers do not share seeds until a clip
    // has more than 7919 of them.
    seed_ = static_cast<uint32_t>(Number(clip_, "seed", "", 0, 1e9f, 1)) * 7919u + 1;
    recipe_.gain = Number(clip_, "gain", "", 0, 16, 1);
    // Follows the kind unless the clip says otherwise below.
    recipe_.music = recipe_.kind == RecipeKind::Music;
    if (const JsonValue* m = clip_.Find("music")) {
        if (!m->IsBool()) throw Fault(*m, "music", "expected true or false");
        recipe_.music = m->Bool();
    }
    if (recipe_.kind == RecipeKind::Music) ReadMusic();
    if (recipe_.kind == RecipeKind::Voice) ReadVoice();
    // Any kind may add plain layers; they come after the notes or syllables and take later seeds.
    if (const JsonValue* layers = clip_.Find("layers")) ReadLayers(*layers, "layers");
    if (recipe_.layers.empty()) throw Fault(clip_, "layers", "a clip needs at least one layer to sound");
    ReadEffects();
    // Sorted through their indices: a music clip's thousands of layers are moved once, not per merge.
    std::vector<uint32_t> order(recipe_.layers.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // ClipStream starts layers in this order and stops at the first that is too late for its
    // block. The sort is stable, so layers with equal starts keep the order they were read in.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return recipe_.layers[a].start < recipe_.layers[b].start; });
    std::vector<Layer> sorted;
    sorted.reserve(order.size());
    for (uint32_t i : order) sorted.push_back(std::move(recipe_.layers[i]));
    recipe_.layers = std::move(sorted);
    // A given length wins, even over that of music, and may cut layers off or leave silence after
    // them.
    if (const JsonValue* length = clip_.Find("length")) {
        recipe_.samples = static_cast<int64_t>(std::llround(Number(*length, "length", 0.01f, 3600) * kSampleRate));
    } else if (recipe_.samples == 0) {
        // As long as its last layer sounds, and the room after it.
        float end = 0;
        // A constant envelope has no end of its own and counts as 1 s.
        for (const Layer& l : recipe_.layers) end = std::max(end, l.start + (l.env.points.size() > 1 ? l.env.End() : 1.0f));
        // A last layer ending at 2.2 s with a reverb decay of 1.5 makes 2.95 s, or 130095 samples.
        if (recipe_.effects.reverbMix > 0) end += recipe_.effects.reverbDecay * 0.5f;
        recipe_.samples = std::max<int64_t>(1, std::llround(end * kSampleRate));
    }
    return recipe_;
}

}  // namespace

RecipeReader::Result RecipeReader::ReadFile(const std::string& path) {
    Result result;
    // Declared outside the try because the clips and the faults below point into its document.
    std::unique_ptr<SceneFile> file;
    try {
        file = SceneFile::Read(path);
    } catch (const SceneError& e) {
        result.refusals.push_back(e.what());
        return result;
    }
    const JsonValue& root = file->root();
    const JsonValue* clips = root.IsObject() ? root.Find("clips") : nullptr;
    // A wrong outer shape refuses the whole file; past this point a Fault costs one clip.
    if (!clips || !clips->IsObject() || JsonShape::UnknownKey(root, {"clips"})) {
        result.refusals.push_back(file->path() + ":" + std::to_string(file->LineOf(&root)) +
                                  ": expected {\"clips\": {\"name\": recipe, ...}} and nothing else");
        return result;
    }
    for (const JsonMember& m : clips->Members()) {
        try {
            auto recipe = std::make_shared<ClipRecipe>(Reader(m.value, std::string(m.key)).Read());
            // The Reader is not told the path, so it is added here, once the recipe has been read
            // in full.
            recipe->file = file->path();
            result.recipes.push_back(std::move(recipe));
        } catch (const Fault& f) {
            result.refusals.push_back(file->path() + ":" + std::to_string(file->LineOf(f.at)) + ": clip \"" +
                                      std::string(m.key) + "\"" + (f.field.empty() ? "" : ", " + f.field) + ": " + f.what());
        }
    }
    return result;
}

}  // namespace engine::synth
