// Replays the committed corpus of the station-file fuzzer.
// Usage: fuzz-corpus-replay CORPUS_DIR

#include <iostream>

#include "corpusreplay.h"
#include "stationrecordfuzz.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: fuzz-corpus-replay CORPUS_DIR\n";
        return 2;
    }
    return fuzz::replayCorpus(argv[1], fuzz::runStationFile);
}
