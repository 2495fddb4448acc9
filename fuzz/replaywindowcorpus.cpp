// Replays the committed corpus of the window-load fuzzer, offscreen.
// Usage: fuzz-window-corpus-replay CORPUS_DIR

#include <iostream>

#include "corpusreplay.h"
#include "windowloadfuzz.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: fuzz-window-corpus-replay CORPUS_DIR\n";
        return 2;
    }
    const int status = fuzz::replayCorpus(argv[1], fuzz::loadThroughWindow);
    fuzz::endWindowLoads();
    return status;
}
