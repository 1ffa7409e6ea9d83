# make run   : install missing Debian packages, build the program alone, start the main window
# make test  : install missing Debian packages, build with sanitizers, run every test (behaviour)
# make bench : build the program and the benchmarks in release, run the benchmarks (speed)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
TESTBUILD := build/test

.PHONY: all deps build run test bench clean format

all: build

deps:
	@sh tools/install-deps tools/debian-packages.txt --no-install-recommends

# The release build holds the program and the benchmarks; the test programs are not even
# configured there.
$(RELEASE)/build.ninja: CMakeLists.txt Makefile
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAUDRIN_TESTS=OFF -DTAUDRIN_TEST_SEAMS=OFF
	@touch $@

# The test build is made to build quickly on a small machine: the rooms as shared libraries, their
# files compiled eight to a unit, no precompiled header, debug information of lines only (enough
# for the sanitizers' reports) and the gold linker. It alone has the seams the tests drive.
$(TESTBUILD)/build.ninja: CMakeLists.txt Makefile
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAUDRIN_SANITIZE=ON -DTAUDRIN_TEST_SEAMS=ON -DTAUDRIN_TESTS=ON \
		-DTAUDRIN_SHARED_ROOMS=ON -DTAUDRIN_PCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
		-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 \
		-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=gold \
		-DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=gold
	@touch $@

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target taudrin

run: build
	./$(RELEASE)/src/app/taudrin

test: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS) --target all benchmarks
	# A test that fails is run once more; its first failure stays in the output, to be looked into,
	# and those that passed only the second time are named at the end. The run's status is ctest's.
	cd $(TESTBUILD) || exit 1; status=0; ctest --output-on-failure -j $(JOBS) --repeat until-pass:2 || status=$$?; \
	sh "$(CURDIR)/tools/tests-passed-when-run-again" Testing/Temporary/LastTest.log; exit $$status

bench: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@# Every benchmark runs, so one that fails does not hide the results of those after it.
	@failed=""; \
	for b in $$(find $(RELEASE)/benchmarks -maxdepth 1 -type f -name 'bench_*' -perm -u+x | sort); do \
		echo "== $$b"; ./$$b || failed="$$failed $${b##*/}"; \
	done; \
	if [ -n "$$failed" ]; then echo "failed:$$failed"; exit 1; fi

format:
	find src tests benchmarks -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
