-- wrk script: board saves, cycling through the request paths in $SAVE_PATHS (one a line).
local paths = {}
for line in io.lines(os.getenv("SAVE_PATHS")) do paths[#paths + 1] = line end
local counter = 0

function request()
  counter = counter + 1
  return wrk.format("GET", paths[(counter % #paths) + 1])
end

function done(summary, latency, requests)
  io.write(string.format("saves answered: %d, not 200: %d\n", summary.requests, summary.errors.status))
end
