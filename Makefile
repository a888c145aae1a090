# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
GEN := -G Ninja
RELEASE := build/release
TEST := build/test

.PHONY: run test deps build-release build-test bench clean

deps:
	@bash scripts/install-deps.sh

# The build that ships: gcc, warnings as errors; `make test` builds it too.
build-release: deps
	CC=gcc CXX=g++ cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF -DKV_UNITY=ON -DKV_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS)

run: build-release
	@bash scripts/start.sh $(RELEASE)

# One clang tree for the tests and the fuzz targets, both with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors; line tables only, enough for a stack trace. Clean builds compile each
# library's files in batches (KV_UNITY).
build-test: deps
	CC=clang CXX=clang++ cmake -S . -B $(TEST) $(GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_UNITY=ON -DKV_WERROR=ON
	cmake --build $(TEST) -j $(JOBS)

test: build-test build-release
	cd $(TEST) && ctest -j $(JOBS) --output-on-failure --timeout 900

bench: deps
	cmake -S . -B build/bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@echo "benchmarks built under build/bench/bench"

clean:
	rm -rf build
