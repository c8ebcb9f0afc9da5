/*
 * Reads a lesson's text line by line into a Lesson, or refuses it whole with one Refusal (a line
 * and a fault), which refusalLine turns into "SOURCE:LINE: fault". LessonParser tries each setting
 * on a scratch LessonState as it reads it, so a bad value is refused with its own line.
 * afterSection later applies the same settings for real and treats any refusal as a fault of the
 * program. readLesson chooses between a built-in lesson and a file, and fileText reads only
 * regular files of bounded size. takeLessonOption and startLesson turn --lesson and --step into
 * the starting state, and setupUnderLine lays the command line's set-up options over it.
 */
#include "io/lesson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>

#include "io/argument_text.h"
#include "io/printable_text.h"

namespace {

// A refused lesson: the line (0 for the whole file) and what is wrong with it.
struct Refusal {
    // 0 stands for a fault of the whole file, and refusalLine then prints no line number.
    int line;
    std::string fault;
    // Set only by fileText when open fails with ENOENT; readLesson then adds the built-in names to
    // the message when the name could have been one of them.
    bool noSuchFile = false;
};

const char kHelp[] =
    "  --lesson NAME|FILE  start from a lesson: a built-in one (beamform lesson list) or a\n"
    "                      .lesson file; the options on the line change what it sets\n"
    "  --step N            the lesson as its step N leaves it (without: its opening)\n";

// Only space and tab count as blanks; a '\r' at the end of a line is stripped by parse, not here.
constexpr std::string_view kBlanks = " \t";

// An all-blank text gives an empty view; "  a b\t" gives "a b", keeping inner blanks.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// UTF-8 text, a tab aside without any character that would break the line or reorder what
// follows: a lesson's words reach windows and terminals as they stand.
void checkCharacters(std::string_view line, int number) {
    // Advances by each character's decoded byte length, so a multi-byte character is judged once,
    // as a whole.
    for (std::size_t i = 0; i < line.size();) {
        const auto [code, length] = decodeUtf8(line, i);
        // A length of 0 marks bytes that do not decode. Surrogate code points are refused even
        // when they decode, since UTF-8 text never holds them.
        if (length == 0 || (code >= 0xd800 && code <= 0xdfff))
            throw Refusal{number, "not UTF-8 text"};
        if (code != '\t' && isUnprintable(code)) {
            char text[16];
            // Below 0x80 the code is printed as two hex digits; above it, in U+ form with at least
            // four.
            std::snprintf(text, sizeof text, code < 0x80 ? "0x%02x" : "U+%04X",
                          static_cast<unsigned>(code));
            // Codes below 0xa0 are the C0 and C1 control characters; the rest are the other
            // unprintable code points the lesson refuses.
            throw Refusal{number, std::string(code < 0xa0 ? "a control character ("
                                                          : "a line separator, an invisible or a "
                                                            "bidirectional character (") +
                                      text + ") where a lesson holds text"};
        }
        i += length;
    }
}

// A key names one option (or a beam's slider, "amplitude.3"); nothing else may stand left of
// the '='.
bool wellFormedKey(std::string_view key) {
    // Uppercase is refused, so "Target" is an unknown key, as is the empty key of a line "= 3".
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '[' || c == ']';
    });
}

// The option a setting stands for, as a command line would give it whole.
std::vector<std::string> asArguments(const LessonSetting& setting) {
    // Splits at the first dot: "target", "30" gives {"--target=30"}; "amplitude.3", "-50" gives
    // {"--amplitude", "3=-50"}, the two arguments of a beam's option.
    const auto dot = setting.key.find('.');
    if (dot == std::string::npos) return {"--" + setting.key + "=" + setting.value};
    return {"--" + setting.key.substr(0, dot), setting.key.substr(dot + 1) + "=" + setting.value};
}

// An option's message in the lesson's own words: "for target", not "for --target".
std::string inLessonTerms(std::string message, const LessonSetting& setting) {
    // For "target" the option is "--target" and becomes "target". For "amplitude.3 = x" the option
    // is "--amplitude 3=x" and becomes "amplitude.3 = x".
    const std::vector<std::string> arguments = asArguments(setting);
    const std::string option = arguments.size() == 1
                                   ? arguments[0].substr(0, arguments[0].find('='))
                                   : arguments[0] + " " + arguments[1];
    const std::string lessonWords =
        arguments.size() == 1 ? setting.key : setting.key + " = " + setting.value;
    // The option stands after the value the message quotes, and the value may hold the option's
    // name ("target = --target"): only the last one is the option's.
    const auto at = message.rfind(option);
    if (at != std::string::npos) message.replace(at, option.size(), lessonWords);
    return message;
}

// Applies one setting to the state; the refusal names the bad value as the option's parser
// does. Settings of a well-read lesson always apply.
void apply(const LessonSetting& setting, LessonState& state) {
    // auto is read here, not by the set-up or teaching parsers, and sets only
    // state.autoAdaptation.
    if (setting.key == "auto") {
        const std::optional<bool> on = switchNamed(setting.value);
        if (!on) {
            throw Refusal{setting.line, notOnOrOff("auto", setting.value)};
        }
        state.autoAdaptation = *on;
        return;
    }
    const std::string& key = setting.key;
    const auto dot = key.find('.');
    const std::string head = key.substr(0, dot);
    if (dot != std::string::npos) {
        // One spelling a beam: amplitude.03 would set beam 3 again past the check for repeats.
        const bool slider = (head == "amplitude" || head == "phase") &&
                            !(key.size() > dot + 2 && key[dot + 1] == '0');
        if (!slider) throw Refusal{setting.line, "unknown key '" + key + "'"};
    } else if (key == "amplitude" || key == "phase") {
        // Without its beam, asArguments would give "--amplitude=P" with no beam number.
        throw Refusal{setting.line, key + " needs its beam: " + key + ".N = P, N from 1 to 16"};
    }
    const std::vector<std::string> args = asArguments(setting);
    // Set-up options are tried first, and teaching options only for keys without a dot. A taken
    // count of 0 means neither parser knew the key.
    SetupOption taken = takeSetupOption(args, 0, state.setup);
    if (taken.taken == 0 && dot == std::string::npos)
        taken = takeTeachingOption(args, 0, state.view);
    if (taken.taken == 0) throw Refusal{setting.line, "unknown key '" + key + "'"};
    if (!taken.error.empty()) throw Refusal{setting.line, inLessonTerms(taken.error, setting)};
}

// `expect = NAME VALUE ± TOLERANCE`, or +- for ±.
LessonExpectation expectation(std::string_view value, int line) {
    // The name ends at the first blank; everything after it is the expected value and the
    // tolerance, or the word empty.
    const std::string form =
        "expected expect = NAME VALUE ± TOLERANCE or NAME empty, not '" + std::string(value) + "'";
    const auto nameEnd = value.find_first_of(kBlanks);
    if (nameEnd == std::string_view::npos) throw Refusal{line, form};
    const std::string_view name = value.substr(0, nameEnd);
    const std::string_view rest = value.substr(nameEnd);
    const auto readoutOf = [&] {
        const std::optional<Readout> readout = readoutNamed(name);
        if (!readout) {
            throw Refusal{line, "unknown readout '" + std::string(name) +
                                    "': expected measure.beamN.COLUMN or scene.ROW.COLUMN, as "
                                    "beamform measure and beamform scene name them"};
        }
        return *readout;
    };
    // What a lesson says when a receiver has lost the target: the table leaves its cells empty.
    if (trimmed(rest) == "empty") {
        // An empty-cell expectation keeps 0 for its value and tolerance; only emptyCell is read
        // for it.
        LessonExpectation empty{line, readoutOf(), 0.0, 0.0};
        empty.emptyCell = true;
        return empty;
    }
    // The ± is searched for as UTF-8 bytes, and its length is its byte length, so the tolerance
    // starts just past it.
    std::size_t sign = rest.find("±");
    std::size_t signLength = std::string_view("±").size();
    if (sign == std::string_view::npos) {
        sign = rest.find("+-");
        signLength = 2;
    }
    if (sign == std::string_view::npos) throw Refusal{line, form};
    // The readout is looked up only once the sign is found, so a line without ± or +- gets the
    // form message, not an unknown-readout one.
    const Readout readout = readoutOf();
    const std::string_view expected = trimmed(rest.substr(0, sign));
    const std::string_view tolerance = trimmed(rest.substr(sign + signLength));
    // "12 ± 0.5" gives a value of 12 and a tolerance of 0.5. A tolerance of 0 asks for an exact
    // match; a negative one is refused.
    const auto number = wholeNumber<double>(expected);
    if (!number) {
        throw Refusal{line, "bad value '" + std::string(expected) + "' expected of " +
                                std::string(name) + ": expected a number"};
    }
    const auto within = wholeNumber<double>(tolerance);
    if (!within || *within < 0.0) {
        throw Refusal{line, "bad tolerance '" + std::string(tolerance) + "' for " +
                                std::string(name) + ": expected a number, 0 or more"};
    }
    return {line, readout, *number, *within};
}

// Each parser reads one text: parse moves lesson_ out, so a second call would start from an
// emptied lesson.
class LessonParser {
public:
    explicit LessonParser(std::string source) { lesson_.source = std::move(source); }

    Lesson parse(std::string_view text) {
        // The size is checked before the byte-order mark is removed, so the limit counts every
        // byte given.
        if (text.size() > kLargestLessonBytes) {
            throw Refusal{
                0, "larger than 1 MB (" + std::to_string(text.size()) + " bytes): not a lesson"};
        }
        // A leading UTF-8 byte-order mark is dropped, so that it neither fails the format line nor
        // counts as text.
        if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
        int number = 1;
        for (;; ++number) {
            const auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            // Lines ending in CRLF read as lines ending in LF.
            if (line.ends_with('\r')) line.remove_suffix(1);
            checkCharacters(line, number);
            read(line, number);
            // A last newline ends the last line; it starts none.
            if (text.empty()) break;
        }
        // number is the last line read, so a file of comments alone is refused at its last line.
        if (!formatSeen_) throw Refusal{number, "a lesson starts with format = 1"};
        return std::move(lesson_);
    }

private:
    // Settings, texts and expectations go into the latest [step N], or into the opening before any
    // step.
    LessonSection& section() {
        return lesson_.steps.empty() ? lesson_.opening : lesson_.steps.back();
    }

    void read(std::string_view line, int number) {
        // Blank lines do not end a text; they only count toward a paragraph break if an indented
        // line follows.
        if (trimmed(line).empty()) {
            // A blank line inside a text is kept when the text goes on after it.
            if (continued_) ++blankLines_;
            return;
        }
        // A comment stands only at column 0 and returns before continued_ is reset, so it can sit
        // inside a text without ending it.
        if (line.front() == '#') return;
        if (line.front() == ' ' || line.front() == '\t') {
            if (!continued_) {
                throw Refusal{number,
                              "a line that starts with a space continues a text (text or "
                              "text[en]), and no text comes before it: a title takes one line"};
            }
            // Lines within a paragraph flow into one, as the window wraps them; a blank line
            // between two starts a new paragraph.
            if (!continued_->empty()) continued_->append(blankLines_ > 0 ? "\n\n" : " ");
            // "text = A", "  b", a blank line, "  c" give "A b\n\nc". After "text =" with no
            // value, the first indented line adds no separator.
            continued_->append(trimmed(line));
            blankLines_ = 0;
            return;
        }
        // Any other non-blank line ends the text, and with it the blank lines counted for it.
        continued_ = nullptr;
        blankLines_ = 0;
        // Before the format line only blank and comment lines are let through; anything else, a
        // [step] header included, is refused.
        if (!formatSeen_) {
            readFormat(line, number);
            return;
        }
        if (line.front() == '[') {
            readStep(trimmed(line), number);
            return;
        }
        readKey(line, number);
    }

    static std::pair<std::string_view, std::string_view> keyAndValue(std::string_view line,
                                                                     int number) {
        // Splits at the first '=', so a value may hold '=' itself, as "amplitude.3 = a=b" would.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            throw Refusal{number, "expected key = value, not '" + std::string(trimmed(line)) + "'"};
        }
        return {trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1))};
    }

    void readFormat(std::string_view line, int number) {
        const auto [key, value] = line.front() == '['
                                      ? std::pair<std::string_view, std::string_view>{}
                                      : keyAndValue(line, number);
        if (key != "format") throw Refusal{number, "a lesson starts with format = 1"};
        if (value != "1") {
            throw Refusal{number, "format '" + std::string(value) +
                                      "' is not one this program reads: expected format = 1"};
        }
        formatSeen_ = true;
    }

    void readStep(std::string_view header, int number) {
        const int next = static_cast<int>(lesson_.steps.size()) + 1;
        const std::string expected = "[step " + std::to_string(next) + "]";
        std::optional<int> step;
        // "[step 2]" gives " 2", trimmed to "2". "[step]" is too short, and in "[steps 2]" the
        // sixth character is not a blank.
        if (header.starts_with("[step") && header.ends_with(']') && header.size() > 6 &&
            (header[5] == ' ' || header[5] == '\t')) {
            step = wholeNumber<int>(trimmed(header.substr(5, header.size() - 6)));
        }
        if (!step) {
            throw Refusal{number,
                          "unknown section '" + std::string(header) + "': expected " + expected};
        }
        if (*step != next) {
            throw Refusal{number, "steps are numbered 1, 2, ... in order: expected " + expected +
                                      ", not '" + std::string(header) + "'"};
        }
        // Checked after the numbering, so it is the step numbered kMostLessonSteps + 1 that is
        // refused.
        if (next > kMostLessonSteps) {
            throw Refusal{number,
                          "more than " + std::to_string(kMostLessonSteps) + " steps in a lesson"};
        }
        lesson_.steps.emplace_back();
        lesson_.steps.back().line = number;
        // Each section starts with no keys and an empty scratch state. A step may give a key the
        // opening gave, and its settings are tried alone, not over earlier sections.
        keys_.clear();
        scratch_ = {};
    }

    void readKey(std::string_view line, int number) {
        const auto [key, value] = keyAndValue(line, number);
        // The form is checked before anything else, so "Title" is an unknown key rather than a
        // duplicate one.
        if (!wellFormedKey(key)) {
            throw Refusal{number, "unknown key '" + std::string(key) + "'"};
        }
        if (key == "format") throw Refusal{number, "format = 1 comes once, first"};
        // Only expect may repeat in a section; title and title[en] are different keys, each
        // allowed once.
        if (key != "expect" && !keys_.insert(std::string(key)).second) {
            throw Refusal{number, "'" + std::string(key) + "' is given twice in " + where()};
        }
        LessonSection& into = section();
        if (key == "title" || key == "title[en]") {
            (key == "title" ? into.french : into.english).title = value;
        } else if (key == "text" || key == "text[en]") {
            std::string& text = (key == "text" ? into.french : into.english).text;
            text = value;
            // The pointer into the section stays valid: the next [step] line first passes read,
            // which clears continued_, before readStep can grow lesson_.steps.
            continued_ = &text;
        } else if (key == "expect") {
            into.expectations.push_back(expectation(value, number));
        } else if (key == "calcul") {
            const std::optional<bool> on = switchNamed(value);
            if (!on) {
                throw Refusal{number, notOnOrOff("calcul", value)};
            }
            into.calcul = *on;
        } else {
            const LessonSetting setting{number, std::string(key), std::string(value)};
            // Read now, so that a bad value is refused with its line; applied later in turn.
            apply(setting, scratch_);
            into.settings.push_back(setting);
        }
    }

    std::string where() const {
        // Names the section in a duplicate-key message, as in "'target' is given twice in [step
        // 2]".
        return lesson_.steps.empty() ? std::string("the opening")
                                     : "[step " + std::to_string(lesson_.steps.size()) + "]";
    }

    Lesson lesson_;
    // Until true, every non-blank, non-comment line goes to readFormat.
    bool formatSeen_ = false;
    std::set<std::string> keys_;        // the keys the current section has given
    LessonState scratch_;               // where the current section's settings are tried
    std::string* continued_ = nullptr;  // the text a line starting with a space goes on with
    int blankLines_ = 0;                // blank lines since, kept if the text goes on
};

// The whole of a regular file of at most kLargestLessonBytes; a FIFO or a device is refused
// before anything is read from it, so that reading never waits.
std::string fileText(const std::string& file) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
    // from becoming the process's controlling one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw Refusal{0, std::strerror(errno), errno == ENOENT};
    // Closes the descriptor on every return and every throw below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw Refusal{0, std::strerror(errno)};
    if (S_ISDIR(status.st_mode)) throw Refusal{0, "a folder, not a lesson file"};
    if (!S_ISREG(status.st_mode)) throw Refusal{0, "not a regular file"};
    std::string text;
    char buffer[65536];
    // Reading stops once the text passes the limit, so at most one buffer beyond it is read before
    // the size refusal.
    while (text.size() <= kLargestLessonBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried; other errors refuse the file with their
        // message.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Refusal{0, std::strerror(errno)};
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (text.size() > kLargestLessonBytes) throw Refusal{0, "larger than 1 MB: not a lesson"};
    return text;
}

std::string builtinNames() {
    std::string names;
    for (const BuiltinLesson& builtin : builtinLessons())
        names += (names.empty() ? "" : ", ") + std::string(builtin.name);
    return names;
}

std::string refusalLine(const std::string& source, const Refusal& refusal) {
    // "x.lesson:12: fault", or "x.lesson: fault" when the line is 0.
    return source + (refusal.line > 0 ? ":" + std::to_string(refusal.line) : std::string()) + ": " +
           refusal.fault;
}

}  // namespace

// Applies the section's settings in the file's order, so a later setting of the same control wins.
// The state comes in by value, so the caller's copy is left as it was.
LessonState afterSection(LessonState state, const LessonSection& section) {
    try {
        for (const LessonSetting& setting : section.settings)
            apply(setting, state);
    } catch (const Refusal& refusal) {
        // Every setting was tried when the lesson was read: one refused now is a fault of this
        // program, not of the lesson.
        throw std::logic_error("line " + std::to_string(refusal.line) + ": " + refusal.fault +
                               " (read once, refused now)");
    }
    // Once a section asks for a calcul, every later state keeps calculRan set.
    state.calculRan = state.calculRan || section.calcul;
    return state;
}

LessonState Lesson::stateAt(int step) const {
    // The opening is always applied first, and the loop stops at the lesson's last step whatever
    // step is given; 0 or less gives the opening alone.
    LessonState state = afterSection({}, opening);
    for (int s = 0; s < step && s < static_cast<int>(steps.size()); ++s)
        state = afterSection(state, steps[static_cast<std::size_t>(s)]);
    return state;
}

const BuiltinLesson* builtinLessonNamed(std::string_view name) {
    for (const BuiltinLesson& builtin : builtinLessons())
        if (name == builtin.name) return &builtin;
    return nullptr;
}

LessonReading parseLesson(std::string_view text, const std::string& source) {
    try {
        // Only a Refusal becomes an error line; any other exception leaves this function.
        return {LessonParser(source).parse(text), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusalLine(source, refusal)};
    }
}

bool namesLessonFile(std::string_view nameOrFile) {
    return nameOrFile.find('/') != std::string_view::npos || nameOrFile.ends_with(".lesson");
}

LessonReading readLesson(const std::string& nameOrFile) {
    // A name holding a '/' or ending in ".lesson" skips the built-in lookup. Other names try it
    // first and fall back to a file of that name.
    if (!namesLessonFile(nameOrFile)) {
        if (const BuiltinLesson* builtin = builtinLessonNamed(nameOrFile))
            return parseLesson(builtin->text, builtin->name);
    }
    // An empty name gets its own message instead of whatever opening "" would report.
    if (nameOrFile.empty()) {
        return {std::nullopt, "no lesson named '': expected a built-in lesson (" + builtinNames() +
                                  ") or a .lesson file"};
    }
    try {
        return parseLesson(fileText(nameOrFile), nameOrFile);
    } catch (const Refusal& refusal) {
        std::string line = refusalLine(nameOrFile, refusal);
        // The list of built-in names is added only when no file exists and the name could have
        // been a built-in lesson.
        if (!namesLessonFile(nameOrFile) && refusal.noSuchFile)
            line += " (and no built-in lesson of that name: " + builtinNames() + ")";
        return {std::nullopt, line};
    }
}

SetupOption takeLessonOption(const std::vector<std::string>& args, std::size_t i,
                             LessonOptions& options) {
    // A taken count of 0 tells the caller the argument is neither option. "--step=3" takes 1
    // argument, "--step 3" takes 2.
    const OptionText given = optionText(args[i]);
    if (given.name != "--lesson" && given.name != "--step") return {};
    const std::size_t taken = given.inlineValue ? 1 : 2;
    // A missing value takes only the option itself and returns the error with it.
    if (!given.inlineValue && i + 1 >= args.size()) return {1, given.name + " needs a value"};
    const std::string& value = given.inlineValue ? *given.inlineValue : args[i + 1];
    if (given.name == "--lesson") {
        options.lesson = value;
        return {taken, {}};
    }
    // Read as long long, so that a number too large for an int is refused by the range test
    // instead of wrapping.
    const auto step = wholeNumber<long long>(value);
    if (!step || *step < 1 || *step > kMostLessonSteps) {
        return {taken, "bad step '" + value + "' for --step: expected an integer 1.." +
                           std::to_string(kMostLessonSteps)};
    }
    options.step = static_cast<int>(*step);
    return {taken, {}};
}

LessonStart startLesson(const LessonOptions& options) {
    LessonStart start;
    // With no lesson, the state keeps its defaults; --step alone is the only error here.
    if (!options.lesson) {
        if (options.step) start.error = "--step needs --lesson: which lesson's step?";
        return start;
    }
    LessonReading reading = readLesson(*options.lesson);
    if (!reading.lesson) {
        start.error = reading.error;
        return start;
    }
    const int steps = static_cast<int>(reading.lesson->steps.size());
    // A step beyond the lesson's last is refused, as in "x.lesson has 1 step: no step 3"; with no
    // --step, value_or(0) picks the opening.
    if (options.step.value_or(0) > steps) {
        start.error = reading.lesson->source + " has " + std::to_string(steps) +
                      (steps == 1 ? " step" : " steps") + ": no step " +
                      std::to_string(*options.step);
        return start;
    }
    start.state = reading.lesson->stateAt(options.step.value_or(0));
    start.lesson = std::move(reading.lesson);
    return start;
}

ConsoleSetup setupUnderLine(ConsoleSetup lessonSetup, const std::vector<std::string>& args,
                            std::span<const std::size_t> setupAt) {
    // Each argument at an index in setupAt is read again into the lesson's set-up, in the order
    // given, so the command line's values replace the lesson's.
    for (const std::size_t at : setupAt)
        takeSetupOption(args, at, lessonSetup);
    return lessonSetup;
}

const char* lessonOptionsHelp() {
    // The text runs on into the usage text, one line per option's line, each ending in its own
    // newline.
    return kHelp;
}
