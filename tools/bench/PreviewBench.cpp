// Times the chooser's preview decoding against a plain libjpeg loop on the
// same file, and a 4000 x 3000 picture against a 200 x 113 one; then the CPU
// time of one selection change for the costliest inputs we can build, and
// for the largest of each costly kind that the decoder still accepts.
//
//   preview_bench [repetitions] [work-folder]
#include "PreviewDecoder.h"
#include "TestJpegWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

volatile JSAMPLE decodedSample;  // keeps the plain decode from being optimised away

// Mean and median of one series of timings, in the series' own unit (microseconds here).
struct Figures {
    double mean = 0;
    double median = 0;
};

struct Timings {
    Figures wall;
    Figures cpu;  // process CPU time: steadier than wall time on a shared machine
};

// Takes the vector by value, so sorting for the median leaves the caller's series in its recorded
// order; the mean is the plain sum over the count.
Figures Summarise(std::vector<double> micros)
{
    Figures figures;
    for (double m : micros)
        figures.mean += m;
    figures.mean /= double(micros.size());
    std::sort(micros.begin(), micros.end());
    // For an even count this picks the upper of the two middle values: with 4 timings sorted as
    // 10, 12, 15, 40 the median is micros[2] = 15.
    figures.median = micros[micros.size() / 2];
    return figures;
}

// Reads the given POSIX clock and folds seconds and nanoseconds into one microsecond count, so 2 s
// and 500000 ns give 2000500.
double Micros(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Times one run on both clocks and appends to the given series; a failed run ends the whole
// program with status 1 instead of recording a misleading time.
void TimeOnce(const std::function<bool()>& run, std::vector<double>& wall, std::vector<double>& cpu)
{
    const double wallStart = Micros(CLOCK_MONOTONIC);
    const double cpuStart = Micros(CLOCK_PROCESS_CPUTIME_ID);
    if (!run()) {
        std::fprintf(stderr, "a decode failed\n");
        std::exit(1);
    }
    // The clocks are read in reverse order at the end, so the CPU interval lies inside the wall
    // interval.
    cpu.push_back(Micros(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
    wall.push_back(Micros(CLOCK_MONOTONIC) - wallStart);
}

// Runs the two alternately so that drift in machine load hits both alike.
std::pair<Timings, Timings> Compare(int repetitions, const std::function<bool()>& first,
                                    const std::function<bool()>& second)
{
    first();  // warm the file cache and the allocator
    second();
    // One wall and one CPU series per contestant: index 0 for first, index 1 for second.
    std::vector<double> wall[2], cpu[2];
    for (int i = 0; i < repetitions; ++i) {
        TimeOnce(first, wall[0], cpu[0]);
        TimeOnce(second, wall[1], cpu[1]);
    }
    // Each contestant's pair is ordered wall then CPU, matching the field order of Timings.
    return {{Summarise(wall[0]), Summarise(cpu[0])}, {Summarise(wall[1]), Summarise(cpu[1])}};
}

// Prints one table per comparison; the last row divides first by second, so a ratio above 1 means
// the first contestant took longer.
void Report(const char* title, const char* firstName, const char* secondName,
            const std::pair<Timings, Timings>& timings)
{
    const Timings& a = timings.first;
    const Timings& b = timings.second;
    std::printf("%s\n", title);
    std::printf("  %-40s %12s %12s %12s %12s\n", "microseconds", "wall mean", "wall median",
                "CPU mean", "CPU median");
    std::printf("  %-40s %12.1f %12.1f %12.1f %12.1f\n", firstName, a.wall.mean, a.wall.median,
                a.cpu.mean, a.cpu.median);
    std::printf("  %-40s %12.1f %12.1f %12.1f %12.1f\n", secondName, b.wall.mean, b.wall.median,
                b.cpu.mean, b.cpu.median);
    std::printf("  %-40s %12.2f %12.2f %12.2f %12.2f\n\n", "ratio first / second",
                a.wall.mean / b.wall.mean, a.wall.median / b.wall.median, a.cpu.mean / b.cpu.mean,
                a.cpu.median / b.cpu.median);
}

// What any program would write with libjpeg: the chooser's settings, every row.
bool PlainLibjpegDecode(const std::string& path, bool lowColour)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    // libjpeg's standard error manager ends the process on a fatal error, so a corrupt file exits
    // the program instead of returning false.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Scale 1/1 keeps full size; these fields are set after jpeg_read_header, which fills them
    // with defaults, and before jpeg_start_decompress, which uses them.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_block_smoothing = TRUE;
    cinfo.out_color_space = JCS_RGB;
    // With colour quantization libjpeg emits one palette index per pixel, so output_components
    // becomes 1 and the stride below shrinks to the width.
    if (lowColour) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 236;
    }
    jpeg_start_decompress(&cinfo);
    // The output dimensions are only final after jpeg_start_decompress, so the stride and buffer
    // are sized here and not from the header.
    const std::size_t stride = std::size_t(cinfo.output_width) * cinfo.output_components;
    std::vector<JSAMPLE> pixels(stride * cinfo.output_height);
    // Reads one row per call straight into its place in a full-picture buffer, so the whole image
    // is kept as a caller showing it would keep it.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &pixels[stride * cinfo.output_scanline];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    // stride / 2 is the middle of the first row; any in-range index would serve to make the pixels
    // observable.
    decodedSample = pixels[stride / 2];
    return true;
}

// For comparison only: what skipping the hidden columns' IDCT and colour
// conversion would give. The decoder does not crop (jpeg_crop_scanline has
// had decoder bugs, and Huffman decoding of the whole row remains anyway).
bool CroppedLibjpegDecode(const std::string& path, JDIMENSION width, JDIMENSION height)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_block_smoothing = TRUE;
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // jpeg_crop_scanline may widen the requested span to whole iMCU columns, adjusting x and
    // width; output_width is the cropped width afterwards, so the row buffer is sized only after
    // this call.
    JDIMENSION x = 0;
    jpeg_crop_scanline(&cinfo, &x, &width);
    std::vector<JSAMPLE> row(std::size_t(cinfo.output_width) * cinfo.output_components);
    JSAMPROW rows[1] = {row.data()};
    // Only the first height rows are decoded; the rest of the picture is never read.
    for (JDIMENSION y = 0; y < height; ++y)
        jpeg_read_scanlines(&cinfo, rows, 1);
    decodedSample = row[0];
    // Destroying instead of calling jpeg_finish_decompress discards the unread rows, which
    // finishing would not allow while rows remain.
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return true;
}

// True only when the chooser's decoder returns a picture; its ways of failing are not told apart
// here.
bool OurDecode(const std::string& path, bool lowColour)
{
    preview::DecodeOptions options;
    options.lowColourDisplay = lowColour;
    return preview::DecodePreviewFile(path, options).has_value();
}

// Writes a quality-85 baseline test photo of the given size to the work folder, prints its byte
// size and returns the path.
std::string WritePicture(const std::string& folder, const char* name, int width, int height)
{
    testjpeg::WriteOptions options;
    options.colourAt = testjpeg::PhotoColour;
    options.quality = 85;
    const auto jpeg = testjpeg::WriteJpeg(width, height, options);
    const std::string path = folder + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // !file short-circuits, so fwrite never sees a null handle; a short write counts as a failure
    // too.
    if (!file || std::fwrite(jpeg.data(), 1, jpeg.size(), file) != jpeg.size()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::fclose(file);
    std::printf("%s: %d x %d baseline, %zu bytes\n", path.c_str(), width, height, jpeg.size());
    return path;
}

std::string WriteBytes(const std::string& folder, const char* name, const std::vector<std::uint8_t>& bytes)
{
    const std::string path = folder + "/" + name;
    if (!testjpeg::WriteFile(path, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

// A real picture of the given size encoded with the given options.
std::vector<std::uint8_t> Small(testjpeg::WriteOptions options, int width, int height)
{
    return testjpeg::WriteJpeg(width, height, options);
}

// A tiny file whose frame header claims a big picture: libjpeg fills the
// missing data itself, at the full cost of the claimed size.
std::vector<std::uint8_t> Claiming(testjpeg::WriteOptions options, int width, int height)
{
    // Encodes a 16 x 16 picture, then rewrites only the frame header's size, so the coded data
    // covers a tiny fraction of the claimed area.
    auto jpeg = testjpeg::WriteJpeg(16, 16, options);
    testjpeg::SetFrameSize(jpeg, width, height);
    return jpeg;
}

// Every coefficient matters: the costliest data an encoder writes.
testjpeg::Colour Noise(int x, int y)
{
    // Mixes the coordinates so each pixel's colour depends on x and y alone: the same picture
    // comes out on every run, yet neighbouring pixels look unrelated.
    unsigned bits = unsigned(x) * 2654435761u ^ unsigned(y) * 2246822519u;
    bits = (bits ^ (bits >> 15)) * 2654435761u;
    // The low, middle and high bytes of the mixed value become red, green and blue, each in
    // 0..255.
    return {int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF)};
}

std::vector<std::uint8_t> NoiseJpeg(int width, int height, bool progressive, bool arithmetic)
{
    testjpeg::WriteOptions options;
    options.colourAt = Noise;
    options.quality = 100;
    options.progressive = progressive;
    options.arithmetic = arithmetic;
    return testjpeg::WriteJpeg(width, height, options);
}

// No encoder writes this, but libjpeg decodes it: every coefficient random in
// +-1000, the costliest an arithmetic decoder meets per coefficient.
std::vector<std::uint8_t> RandomCoefficients(int width, int height, bool progressive)
{
    // Encodes a default picture only to get a valid frame and block layout at this size; its
    // coefficients are all overwritten below.
    const auto source = testjpeg::WriteJpeg(width, height);
    jpeg_decompress_struct in;
    jpeg_compress_struct out;
    jpeg_error_mgr inErrors, outErrors;
    in.err = jpeg_std_error(&inErrors);
    out.err = jpeg_std_error(&outErrors);
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    jpeg_mem_src(&in, source.data(), (unsigned long)source.size());
    jpeg_read_header(&in, TRUE);
    // jpeg_read_coefficients gives the quantized DCT blocks as virtual arrays without any IDCT;
    // they are edited in place and written back with the same layout.
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    unsigned seed = 1;
    for (int c = 0; c < in.num_components; ++c) {
        const jpeg_component_info& component = in.comp_info[c];
        for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
            // Accesses one block row at a time with writable set, so the edits are kept in the
            // virtual array for jpeg_write_coefficients.
            JBLOCKARRAY blocks = (*in.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&in),
                                                               coefficients[c], row, 1, TRUE);
            for (JDIMENSION block = 0; block < component.width_in_blocks; ++block) {
                for (JCOEF& value : blocks[0][block]) {
                    seed = seed * 1103515245u + 12345u;
                    // seed >> 16 lies in 0..65535, and % 2001 - 1000 maps it onto -1000..1000; the
                    // fixed starting seed makes the same file on every run.
                    value = JCOEF(int(seed >> 16) % 2001 - 1000);
                }
            }
        }
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&out, &buffer, &size);
    // Copies frame size, components, sampling and quantization tables from the source, then the
    // output switches to arithmetic coding whatever the source used.
    jpeg_copy_critical_parameters(&in, &out);
    out.arith_code = TRUE;
    // Without this call the coefficients are written as one sequential scan.
    if (progressive)
        jpeg_simple_progression(&out);
    // Comes after every parameter change, since jpeg_write_coefficients starts compression with
    // the settings as they stand.
    jpeg_write_coefficients(&out, coefficients);
    jpeg_finish_compress(&out);
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    // jpeg_mem_dest allocates the output with malloc, and the buffer outlives
    // jpeg_destroy_compress, so it is copied into the vector and then released with free.
    std::vector<std::uint8_t> jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

// Result of one hostile input: whether the decoder showed it, and its median costs in
// milliseconds.
struct Cost {
    bool shown = false;
    double cpuMs = 0;
    double wallMs = 0;
};

// Decodes the file three times; shown reflects the last run, and each cost is the median, which
// for three runs is the middle one.
Cost Measure(const std::string& path, bool lowColour)
{
    std::vector<double> wall, cpu;
    Cost cost;
    for (int i = 0; i < 3; ++i) {
        const double cpuStart = Micros(CLOCK_PROCESS_CPUTIME_ID);
        const double wallStart = Micros(CLOCK_MONOTONIC);
        cost.shown = OurDecode(path, lowColour);  // only the cost counts: most fail or show a part
        cpu.push_back(Micros(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        wall.push_back(Micros(CLOCK_MONOTONIC) - wallStart);
    }
    // Dividing by 1e3 turns microseconds into milliseconds.
    cost.cpuMs = Summarise(cpu).median / 1e3;
    cost.wallMs = Summarise(wall).median / 1e3;
    return cost;
}

// Prints one row: the label, the display mode, whether the decoder showed the picture, and median
// CPU and wall milliseconds.
void ReportHostile(const char* what, const std::string& path, bool lowColour)
{
    const Cost cost = Measure(path, lowColour);
    std::printf("  %-62s %s %s  cpu %8.1f ms  wall %8.1f ms\n", what, lowColour ? "low-colour " : "full colour",
                cost.shown ? "shown  " : "refused", cost.cpuMs, cost.wallMs);
}

// The largest size of one kind still shown, found by halving the range of
// its growing side, and what that one costs.
void ReportLargestShown(const char* what, const std::string& folder, bool lowColour, int low, int high,
                        const std::function<std::vector<std::uint8_t>(int)>& make)
{
    // One scratch file is rewritten for each trial size and removed when the search ends.
    const std::string path = folder + "/largest.jpg";
    Cost best;
    int bestSide = 0;
    // Stops once the range is no wider than 8 or a sixteenth of low, whichever is larger: with low
    // 16 and high 2000 the first trial is 1008, and a result near 1600 ends within 100 of the
    // boundary.
    while (high - low > std::max(8, low / 16)) {
        const int side = (low + high) / 2;
        WriteBytes(folder, "largest.jpg", make(side));
        const Cost cost = Measure(path, lowColour);
        // A shown size raises the lower bound and becomes the answer; a refused one lowers the
        // upper bound, so the search relies on every size above a refusal being refused too.
        if (cost.shown) {
            low = side;
            best = cost;
            bestSide = side;
        } else {
            high = side;
        }
    }
    // When no trial was shown, best keeps its zero costs and bestSide 0 prints as none.
    unlink(path.c_str());
    char title[128];
    // what serves as the format string, so each label must hold exactly one %d for the side.
    std::snprintf(title, sizeof title, what, bestSide);
    std::printf("  %-62s %s %s  cpu %8.1f ms  wall %8.1f ms\n", title, lowColour ? "low-colour " : "full colour",
                bestSide ? "shown  " : "none   ", best.cpuMs, best.wallMs);
}

// Writes each hostile file to the work folder, reports it in full colour and low colour, and
// deletes it before building the next, so at most one such file exists at a time.
void HostileInputs(const std::string& folder)
{
    std::printf("Hostile inputs: CPU time of one selection change (median of 3; goal: under 500 ms)\n");
    using testjpeg::WriteOptions;
    WriteOptions arithmetic;
    arithmetic.arithmetic = true;
    WriteOptions progressive;
    progressive.progressive = true;
    // Copies progressive and adds arithmetic coding, so both flags are set.
    WriteOptions progressiveArithmetic = progressive;
    progressiveArithmetic.arithmetic = true;
    WriteOptions manyScans;
    manyScans.scans = testjpeg::ManyScansScript();

    // One real scan, then 100 GB of zeros (sparse: no disk used).
    auto head = Small(progressive, 320, 240);
    // Drops the last two bytes, the end-of-image marker that closes a JPEG stream, so the zeros
    // appended below read as a continuation of the scan data.
    head.resize(head.size() - 2);
    const std::string sparse = WriteBytes(folder, "sparse-100GB.jpg", head);
    // truncate extends the file with zero bytes up to 100 GiB; when it fails the file keeps its
    // small size and is still measured.
    if (truncate(sparse.c_str(), 100LL << 30) != 0)
        std::printf("  (cannot make a 100 GB sparse file here)\n");
    for (const bool low : {false, true})
        ReportHostile("progressive, then 100 GB of zeros", sparse, low);
    unlink(sparse.c_str());

    // Every case is built before any is measured, so all their bytes are held in memory together.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"211-byte kind: arithmetic, claims 227 x 65422", Claiming(arithmetic, 227, 65422)},
        {"arithmetic, claims 65500 x 65500", Claiming(arithmetic, 65500, 65500)},
        {"arithmetic, claims 65500 x 330", Claiming(arithmetic, 65500, 330)},
        {"arithmetic, claims 65500 x 320 (two-pass buffer just fits)", Claiming(arithmetic, 65500, 320)},
        {"progressive arithmetic, claims 3000 x 3000", Claiming(progressiveArithmetic, 3000, 3000)},
        {"baseline, claims 65500 x 330", Claiming({}, 65500, 330)},
        {"progressive, claims 4700 x 4700 (coefficients just fit)", Claiming(progressive, 4700, 4700)},
        {"progressive arithmetic, claims 4700 x 4700", Claiming(progressiveArithmetic, 4700, 4700)},
        {"progressive arithmetic, claims 65500 x 330", Claiming(progressiveArithmetic, 65500, 330)},
        {"thousands of scans, claims 4700 x 4700", Claiming(manyScans, 4700, 4700)},
        {"thousands of scans, 1000 x 1000 real picture", Small(manyScans, 1000, 1000)},
        {"noise 4600 x 4600 q100, progressive arithmetic (30 MB)", NoiseJpeg(4600, 4600, true, true)},
        {"noise 4600 x 4600 q100, progressive", NoiseJpeg(4600, 4600, true, false)},
        {"noise 4600 x 4600 q100, arithmetic", NoiseJpeg(4600, 4600, false, true)},
        {"noise 65500 x 128 q100, arithmetic", NoiseJpeg(65500, 128, false, true)},
        {"random coefficients 1600 x 1600, arithmetic", RandomCoefficients(1600, 1600, false)},
        {"random coefficients 1600 x 1600, progressive arithmetic", RandomCoefficients(1600, 1600, true)},
    };
    for (const auto& c : cases) {
        const std::string path = WriteBytes(folder, "hostile.jpg", c.bytes);
        for (const bool low : {false, true})
            ReportHostile(c.what, path, low);
        unlink(path.c_str());
    }

    std::printf("\nThe largest of each costly kind still shown (goal: under 500 ms)\n");
    // Adapters turning a two-argument maker into one that takes the searched side: square uses it
    // for both dimensions, wide for the width with the height fixed at 128.
    const auto square = [](auto make) { return [make](int side) { return make(side, side); }; };
    const auto wide = [](auto make) { return [make](int side) { return make(side, 128); }; };
    for (const bool low : {false, true}) {
        ReportLargestShown("noise %d square q100, progressive arithmetic", folder, low, 16, 2000,
                           square([](int w, int h) { return NoiseJpeg(w, h, true, true); }));
        ReportLargestShown("noise %d square q100, progressive", folder, low, 16, 4700,
                           square([](int w, int h) { return NoiseJpeg(w, h, true, false); }));
        ReportLargestShown("noise %d x 128 q100, arithmetic", folder, low, 16, 65500,
                           wide([](int w, int h) { return NoiseJpeg(w, h, false, true); }));
        ReportLargestShown("noise %d x 128 q100, baseline", folder, low, 16, 65500,
                           wide([](int w, int h) { return NoiseJpeg(w, h, false, false); }));
        ReportLargestShown("noise %d square q100, baseline", folder, low, 16, 4600,
                           square([](int w, int h) { return NoiseJpeg(w, h, false, false); }));
        ReportLargestShown("random coefficients %d x 128, arithmetic", folder, low, 16, 16000,
                           wide([](int w, int h) { return RandomCoefficients(w, h, false); }));
        ReportLargestShown("random coefficients %d square, progressive arithmetic", folder, low, 16, 1600,
                           square([](int w, int h) { return RandomCoefficients(w, h, true); }));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // A missing count gives 500; a zero, negative or non-numeric count becomes 1, since atoi
    // returns 0 for text and std::max lifts it.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const std::string folder = argc > 2 ? argv[2] : "/tmp/tolvane-preview-bench";
    // Owner-only access; an existing folder is reused, and if the folder cannot be used the first
    // write reports it and ends the program.
    mkdir(folder.c_str(), 0700);
    // These three pictures stay in the folder after the run; only the hostile files are deleted.
    const std::string small = WritePicture(folder, "preview-200x113.jpg", 200, 113);
    const std::string large = WritePicture(folder, "photo-4000x3000.jpg", 4000, 3000);
    const std::string medium = WritePicture(folder, "photo-2000x1500.jpg", 2000, 1500);
    std::printf("%d repetitions each, alternating\n\n", repetitions);

    Report("200x113 preview: ours vs plain libjpeg loop, same file and settings", "DecodePreviewFile",
           "plain libjpeg loop",
           Compare(repetitions, [&] { return OurDecode(small, false); },
                   [&] { return PlainLibjpegDecode(small, false); }));
    Report("4000x3000 baseline vs 200x113 preview, both DecodePreviewFile", "DecodePreviewFile 4000x3000",
           "DecodePreviewFile 200x113",
           Compare(repetitions, [&] { return OurDecode(large, false); },
                   [&] { return OurDecode(small, false); }));
    Report("4000x3000: ours vs libjpeg cropped to the visible 200x113 (for comparison; not used)",
           "DecodePreviewFile 4000x3000", "jpeg_crop_scanline 4000x3000",
           Compare(repetitions, [&] { return OurDecode(large, false); },
                   [&] { return CroppedLibjpegDecode(large, 200, 113); }));
    Report("low-colour display (236 colours, two-pass): ours vs plain libjpeg loop, 200x113",
           "DecodePreviewFile low-colour", "plain libjpeg loop low-colour",
           Compare(repetitions, [&] { return OurDecode(small, true); },
                   [&] { return PlainLibjpegDecode(small, true); }));
    // The low-colour run on the medium picture is costly, so it uses a fiftieth of the
    // repetitions: 500 gives 10, and any count under 100 gives 1.
    const int fewer = std::max(1, repetitions / 50);
    Report("low-colour display on 2000x1500 (reads the whole picture for its palette; 4000x3000 costs too much)",
           "DecodePreviewFile low-colour 2000x1500", "DecodePreviewFile 2000x1500 colour",
           Compare(fewer, [&] { return OurDecode(medium, true); }, [&] { return OurDecode(medium, false); }));
    HostileInputs(folder);
    return 0;
}
