# `quillbee plan` looks at most ten years ahead: a date or review days past
# that are refused at once, never simulated day by day.

== an --until past ten years is refused
-- run
quillbee plan --until 9999-12-31
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-30>
-- stderr
quillbee: --until的日期应在十年之内；运行“quillbee --help”查看用法
-- status
2

== --review-days past ten years is refused
-- run
quillbee plan --until 2027-01-01 --review-days 2147483647
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-30>
-- stderr
quillbee: --review-days应不超过3650天；运行“quillbee --help”查看用法
-- status
2
