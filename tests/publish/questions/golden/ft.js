ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"argues": {
"num": 1,
"rec": false,
"lim": 250,
"ev": true,
"whole": true,
"caseSen": false,
"mem": false,
"prnt": true,
"qnum": 'KA',
"eml": false
},
"scriptstorun": ["o.argues.obj = document.getElementById('optionFT')","ksvObj.ftQ = new ftObj(o.argues.obj,o.argues.num,o.argues.rec,o.argues.lim,o.argues.ev,o.argues.whole,o.argues.caseSen,o.argues.mem,o.argues.prnt,o.argues.qnum);","ksvObj.ftQ.email = o.argues.eml || false","ksvObj.ftQ.tableName = ksvPrefs.table2 || 'Table2'"],
"contents":	"<div class=\"kv-question kv-question-ft\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question &quot;one&quot;</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Explain in your own words.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<textarea class=\"kv-free-form-answer\" id=\"optionFT\" aria-labelledby=\"ksvStem\" style=\"width:100%; height:273px;\"></textarea>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"<button type=\"button\" id=\"ksvPrint\" class=\"kv-print-button\" title=\"\" style=\"position:absolute; left:760px; top:570px; width:100px; height:40px;\"><span>Print</span></button>" +
"</div>"
});
